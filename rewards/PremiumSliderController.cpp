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

void PremiumSliderController::DisableUnlimitedMode()
{
    Ui::Tap();
    if (HeaderHearts* header = Header())
        header->DisableUnlimitedMode();
}

void PremiumSliderController::Close()
{
    Ui::Tap();
    if (HeaderHearts* header = Header())
        header->ClosePremiumSlider();
}
