#pragma once

#include "HeartSliderPanel.h"

// The lesson's one free full refill (FreeRefillSlider.qml), offered the first time the hearts
// run out in a lesson; the highlight behind the bar's hearts counter shows while it is up.
class FreeRefillSliderController : public HeartSliderPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using HeartSliderPanel::HeartSliderPanel;

    // The panel's button: five hearts for nothing, once in the learner's life, saved; then Close.
    Q_INVOKABLE void FeelWithFreeHearts();
    void Close() override;

    void OnShow() override;
};
