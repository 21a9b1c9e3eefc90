#pragma once

#include "LanguageListController.h"
#include "TestController.h"

// The first-run native-language list: opening it starts a brand-new learner; a row tap sets the
// native language; Continue leads to the level choice, the skip button to registration.
class SelectLanguageController : public LanguageListController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TestController* testController MEMBER testController)
    Q_PROPERTY(ScreenController* registerFakeEmail MEMBER registerFakeEmail)

public:
    using LanguageListController::LanguageListController;

    TestController* testController = nullptr;
    ScreenController* registerFakeEmail = nullptr;

    void OnShow() override;
    Q_INVOKABLE void DrawLanguageList();
    Q_INVOKABLE void SetLanguage(const QString& selectedNativeLanguage);
    Q_INVOKABLE void Continue();
    Q_INVOKABLE void SkipTestContinue();
    Q_INVOKABLE void ContinueWithTest();

private:
    bool m_started = false;
};
