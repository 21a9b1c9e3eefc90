#pragma once

// Full heart refills. Each checks its own condition, so a double tap or a button drawn for an
// older balance never spends crystals below 0 or fills hearts that were not paid for.
namespace Refills {
// Below five hearts with at least the refill price in crystals.
bool CanRefill();
// The refill for crystals of the header slider, the out-of-hearts panel and the shop card:
// crystals - 350, hearts = 5, saved. False, and nothing changed, when CanRefill() is false.
bool RefillForCrystals();
// The lesson's one free refill: hearts = 5, the lesson's and the profile's flags set, saved.
// False, and nothing changed, once either flag is set.
bool FeelWithFreeHearts(bool& lessonFreeRefillUsed);
} // namespace Refills
