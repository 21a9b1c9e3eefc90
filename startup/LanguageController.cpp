/*
 * Refreshes one language row and marks it when its code equals the profile's native language.
 */
#include "LanguageController.h"

#include "Player.h"
#include "ScreenController.h"

void LanguageController::Start()
{
    // `language` is a plain field, so bindings learn of it only through this signal.
    emit languageChanged();
    SwitchDesign();
}

void LanguageController::SwitchDesign()
{
    Ui::SwitchDesign();
    SetSelected(Player::profile.native == language.code && !skipBtnHightlight);
}

void LanguageController::SetSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    emit selectedChanged();
}
