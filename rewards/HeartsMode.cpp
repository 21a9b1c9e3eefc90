/*
 * Reads and switches the hearts mode kept in the profile. Switching saves the profile but redraws
 * nothing, so the caller must refresh the header's text afterwards.
 */
#include "HeartsMode.h"

#include "Player.h"

namespace HeartsMode {

QString HeaderHeartsText()
{
    const GameSettings& g = Player::profile.gameSettings;
    if (g.isUnlimitedMode)
        return QStringLiteral("\u221E");
    return QString::number(g.hearts);
}

void EnableUnlimitedMode()
{
    Player::profile.gameSettings.isUnlimitedMode = true;
    Player::SaveProfileDataOnLocal();
}

void DisableUnlimitedMode()
{
    Player::profile.gameSettings.isUnlimitedMode = false;
    Player::SaveProfileDataOnLocal();
}

} // namespace HeartsMode
