/*
 * Skins the scrollbar's two pictures on each show, either to match the current day or night mode
 * or with night pictures fixed by name.
 */
#include "ScrollbarController.h"

void ScrollbarController::OnShow()
{
    if (enableSwitchModeDesign)
        SwitchDesign();
    else
        NightModeDesign();
}

void ScrollbarController::SwitchDesign()
{
    Ui::SetImage(scrollbar_bg, Ui::Themed(QStringLiteral("scrollbar_bg")));
    Ui::SetImage(scrollbar_handle, Ui::Themed(QStringLiteral("scrollbar_handle")));
}

void ScrollbarController::NightModeDesign()
{
    Ui::SetImage(scrollbar_bg, QStringLiteral("Images/n_scrollbar_bg"));
    Ui::SetImage(scrollbar_handle, QStringLiteral("Images/n_scrollbar_handle"));
}
