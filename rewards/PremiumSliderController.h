#pragma once

#include "HeaderSliderController.h"

// The unlimited-mode slider (PremiumSlider.qml), which the header opens in place of the
// five-heart slider while lessons cost no hearts: the balance, two texts and two buttons.
class PremiumSliderController : public HeaderSliderController {
    Q_OBJECT
    QML_ELEMENT

public:
    using HeaderSliderController::HeaderSliderController;

    void OnShow() override;
    // Writes the balance.
    Q_INVOKABLE void UpdateButtons();
    // switchBtn: back to five hearts; the header puts the five-heart slider here.
    Q_INVOKABLE void DisableUnlimitedMode();
    // practiceBtn: the slider closes, and the learner goes on as before.
    Q_INVOKABLE void Close();
};
