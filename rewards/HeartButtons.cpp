/*
 * Works out from the profile how the heart panels and cards should look. The functions change
 * nothing and keep no state, so callers must ask again after hearts, crystals or the mode change.
 */
#include "HeartButtons.h"

#include "Hearts.h"
#include "Player.h"
#include "Refills.h"

namespace HeartButtons {

HeartPanelButtons PanelButtons()
{
    const GameSettings& g = Player::profile.gameSettings;
    HeartPanelButtons b;
    b.fullHearts = g.hearts >= Hearts::maxAmount;
    b.adEnabled = !b.fullHearts;
    b.refillEnabled = Refills::CanRefill();
    b.switchShown = !g.isUnlimitedMode;
    return b;
}

RefillCardLook HeartRefillCard()
{
    const GameSettings& g = Player::profile.gameSettings;
    // Full hearts are tested before the price, so the crystal balance matters only when there is
    // something to refill.
    if (g.hearts >= Hearts::maxAmount)
        return RefillCardLook::FullHearts;
    return g.crystals >= Hearts::refillPrice ? RefillCardLook::PriceEnough : RefillCardLook::PriceNotEnough;
}

bool FreeHeartCardOffersAd() { return Player::profile.gameSettings.hearts < Hearts::maxAmount; }

HeartExerciseVariant HeartExercisePanel()
{
    const GameSettings& g = Player::profile.gameSettings;
    // Unlimited mode wins over the heart count, even when hearts are below the maximum.
    if (g.isUnlimitedMode)
        return HeartExerciseVariant::CongratOnly;
    return g.hearts < Hearts::maxAmount ? HeartExerciseVariant::FirstLineWithCount
                                        : HeartExerciseVariant::CongratWithCount;
}

} // namespace HeartButtons
