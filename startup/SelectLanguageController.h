#pragma once

#include "ScreenController.h"

#include <QList>
#include <QPointer>

class QQmlComponent;
class LanguageController;
#include "TestController.h"

// The first-run native-language list: opening it starts a brand-new learner; a row tap sets the
// native language; Continue leads to the level choice, the skip button to registration.
class SelectLanguageController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TestController* testController MEMBER testController)
    Q_PROPERTY(QQuickItem* registerFakeEmail MEMBER registerFakeEmail)
    Q_PROPERTY(QQuickItem* languageList MEMBER languageList)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate)
    Q_PROPERTY(QQuickItem* bg MEMBER bg)
    Q_PROPERTY(QQuickItem* continueBtnBg MEMBER continueBtnBg)
    Q_PROPERTY(QQuickItem* continueBtnTxt MEMBER continueBtnTxt)
    Q_PROPERTY(QQuickItem* selectLanguageTxt MEMBER selectLanguageTxt)
    Q_PROPERTY(bool continueEnabled READ ContinueEnabled NOTIFY continueEnabledChanged)

public:
    using ScreenController::ScreenController;

    TestController* testController = nullptr;
    QQuickItem* registerFakeEmail = nullptr;
    QQuickItem* languageList = nullptr;
    QQmlComponent* rowTemplate = nullptr;
    QQuickItem* bg = nullptr;
    QQuickItem* continueBtnBg = nullptr;
    QQuickItem* continueBtnTxt = nullptr;
    QQuickItem* selectLanguageTxt = nullptr;

    void OnShow() override;
    Q_INVOKABLE void DrawLanguageList();
    Q_INVOKABLE void SetLanguage(const QString& selectedNativeLanguage);
    void MakeButtonActive(LanguageController* clicked);
    Q_INVOKABLE void Continue();
    Q_INVOKABLE void SkipTestContinue();
    Q_INVOKABLE void ContinueWithTest();
    Q_INVOKABLE void SwitchDesign();

    bool ContinueEnabled() const { return m_continueEnabled; }
    const QList<QPointer<LanguageController>>& Rows() const { return m_rows; }
    // A tap on row k as the scene delivers it.
    void TapRow(int k);

signals:
    void continueEnabledChanged();

private:
    void SetContinueEnabled(bool on);
    LanguageController* MakeRow();

    bool m_started = false;
    bool m_continueEnabled = false;
    QList<QPointer<LanguageController>> m_rows;
};
