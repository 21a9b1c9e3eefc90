#pragma once

#include "ScreenController.h"

#include "TestController.h"

// The level choice before the placement test.
class SelectLevelController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TestController* testController MEMBER testController)
    Q_PROPERTY(QQuickItem* btnBeginner MEMBER btnBeginner)
    Q_PROPERTY(QQuickItem* btnElementary MEMBER btnElementary)
    Q_PROPERTY(QQuickItem* btnIntermediate MEMBER btnIntermediate)
    Q_PROPERTY(QQuickItem* btnAdvanced MEMBER btnAdvanced)
    Q_PROPERTY(QQuickItem* btnIdontknow MEMBER btnIdontknow)
    Q_PROPERTY(QQuickItem* title MEMBER title)

public:
    using ScreenController::ScreenController;

    TestController* testController = nullptr;
    QQuickItem *btnBeginner = nullptr, *btnElementary = nullptr, *btnIntermediate = nullptr,
               *btnAdvanced = nullptr, *btnIdontknow = nullptr, *title = nullptr;

    void OnShow() override;
    Q_INVOKABLE void SelectLevel(const QString& level);
    Q_INVOKABLE void SwitchDesign();
};
