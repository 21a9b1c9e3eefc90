/*
 * Look changes go through SetPrefix, which signals QML only when the prefix differs; a later
 * change in Theme is not picked up until SwitchDesign runs again.
 */
#include "ScrollbarController.h"

#include "Theme.h"

void ScrollbarController::OnShow()
{
    if (enableSwitchModeDesign)
        SwitchDesign();
    else
        NightModeDesign();
}

void ScrollbarController::SwitchDesign()
{
    Ui::SwitchDesign();
    SetPrefix(Theme::instance()->Prefix());
}

void ScrollbarController::NightModeDesign() { SetPrefix(QStringLiteral("Images/n_")); }

void ScrollbarController::SetPrefix(const QString& prefix)
{
    if (m_prefix == prefix)
        return;
    m_prefix = prefix;
    emit prefixChanged();
}
