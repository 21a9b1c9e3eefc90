#pragma once

#include "HeaderSliderController.h"

// The no-hearts slider (NoHeartSlider.qml) that the study gate opens in five-heart mode with no
// hearts left: the balance, a message, a hint and two buttons.
class NoHeartSliderController : public HeaderSliderController {
    Q_OBJECT
    QML_ELEMENT

public:
    using HeaderSliderController::HeaderSliderController;

    // The balance, then the look.
    void OnShow() override;
    // btnEarnMore: the five-heart slider drops in this slider's place.
    Q_INVOKABLE void EarnMore();
    // nothanks: the slider slides back and closes.
    Q_INVOKABLE void NoThanks();
};
