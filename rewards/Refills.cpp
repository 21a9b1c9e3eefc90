/*
 * Refills hearts to the maximum, for crystals or once for free, testing the condition before
 * changing and saving the profile. With 2 hearts, 400 crystals become 50 and hearts 5; with 340
 * nothing changes.
 */
#include "Refills.h"

#include "Hearts.h"
#include "Player.h"

namespace Refills {

bool CanRefill()
{
    const GameSettings& g = Player::profile.gameSettings;
    return g.hearts < Hearts::maxAmount && g.crystals >= Hearts::refillPrice;
}

bool RefillForCrystals()
{
    if (!CanRefill())
        return false;
    GameSettings& g = Player::profile.gameSettings;
    g.crystals -= Hearts::refillPrice;
    g.hearts = Hearts::maxAmount;
    Player::SaveProfileDataOnLocal();
    return true;
}

bool FeelWithFreeHearts(bool& lessonFreeRefillUsed)
{
    GameSettings& g = Player::profile.gameSettings;
    // Either flag alone refuses, so a new lesson's unset copy cannot bring the free refill back.
    if (lessonFreeRefillUsed || g.isFreeRefillUsed)
        return false;
    g.hearts = Hearts::maxAmount;
    lessonFreeRefillUsed = true;
    g.isFreeRefillUsed = true;
    Player::SaveProfileDataOnLocal();
    return true;
}

} // namespace Refills
