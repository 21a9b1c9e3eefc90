#include "NoHeartSliderController.h"

void NoHeartSliderController::OnShow()
{
    ReadCrystals();
    emit sliderChanged();
    SwitchDesign();
}

void NoHeartSliderController::EarnMore()
{
    Ui::Tap();
    if (HeaderHearts* header = Header())
        header->ShowEarnHeartOptions();
}

void NoHeartSliderController::NoThanks()
{
    Ui::Tap();
    if (HeaderHearts* header = Header())
        header->CloseNoHeartSlider();
}
