#pragma once

#include "ScreenController.h"

class TestController;

// The level choice before the placement test (SelectLevelScreen.qml: the title and the five
// level buttons).
class SelectLevelController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TestController* testController MEMBER testController)

public:
    using ScreenController::ScreenController;

    TestController* testController = nullptr;

    void OnShow() override;
    Q_INVOKABLE void SelectLevel(const QString& level);
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
};
