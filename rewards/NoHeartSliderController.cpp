/*
 * Refreshes the balance whenever the slider is shown and leaves both button actions to the header,
 * keeping no state here.
 */
#include "NoHeartSliderController.h"

void NoHeartSliderController::OnShow()
{
    ReadCrystals();
    emit sliderChanged();
    SwitchDesign();
}

void NoHeartSliderController::EarnMore() { TapThenAskHeader(&HeaderHearts::ShowEarnHeartOptions); }

void NoHeartSliderController::NoThanks() { TapThenAskHeader(&HeaderHearts::CloseNoHeartSlider); }
