#pragma once

#include "ScreenController.h"

// Skins a scrollbar in the day or night look (or always the night look).
class ScrollbarController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* scrollbar_bg MEMBER scrollbar_bg)
    Q_PROPERTY(QQuickItem* scrollbar_handle MEMBER scrollbar_handle)
    Q_PROPERTY(bool enableSwitchModeDesign MEMBER enableSwitchModeDesign)

public:
    using ScreenController::ScreenController;

    QQuickItem* scrollbar_bg = nullptr;
    QQuickItem* scrollbar_handle = nullptr;
    bool enableSwitchModeDesign = true;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE void NightModeDesign();
};
