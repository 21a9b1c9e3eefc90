/*
 * Shows the crystal balance and hands both buttons to the header, which does the mode switch and
 * the closing.
 */
#include "PremiumSliderController.h"

void PremiumSliderController::OnShow()
{
    SwitchDesign();
    UpdateButtons();
}

void PremiumSliderController::UpdateButtons()
{
    ReadCrystals();
    emit sliderChanged();
}

void PremiumSliderController::DisableUnlimitedMode() { TapThenAskHeader(&HeaderHearts::DisableUnlimitedMode); }

void PremiumSliderController::Close() { TapThenAskHeader(&HeaderHearts::ClosePremiumSlider); }
