#pragma once

#include "RewardedHeart.h"

#include <QDateTime>
#include <functional>
#include <optional>

// A uniform integer from lo to hi, both included.
using RewardDraw = std::function<int(int lo, int hi)>;

namespace FreeChest {
// True when no claim time is stored (or the stored text does not read), or now is at or after
// the claim time plus 60 minutes.
bool IsFreeChestAvailable(const QDateTime& now);
} // namespace FreeChest

// The shop's free-chest card: offer or spent with a countdown. A claim stores its time before
// the video starts, so an unfinished video still spends the chest; a completed one adds 15 to 29
// crystals, saved at once.
class ChestCard {
public:
    enum class State { Offer, Spent };

    ChestCard(ShowRewardedVideo showVideo, RewardDraw draw);

    // The card shown: the offer when a chest is available, else spent (the countdown starts).
    State Show(const QDateTime& now);
    // One countdown step while spent: the whole minutes part (0 to 59) of the time left to
    // show, or none once the offer is back (under 2 minutes left in all, or the time passed);
    // the repeating check then stops.
    std::optional<int> NewChestIsAvailable(const QDateTime& now);
    // Only from the offer: the card turns spent, the claim time (Words::Now) is stored, then the
    // video starts.
    // False, and nothing done, otherwise (a second tap, a card drawn before the last claim).
    bool ClaimChest();
    // The video's report; a completed video of the last claim gives its crystals once.
    void GiveCrystals(bool completed);

    State state() const { return state_; }
    int randomCrystalAmount() const { return randomCrystalAmount_; }
    // After the crystals were added and saved (the balance, the result panel).
    std::function<void(int crystals)> onRewarded;

private:
    ShowRewardedVideo showVideo_;
    RewardDraw draw_;
    State state_ = State::Offer;
    bool rewardDue_ = false;
    int randomCrystalAmount_ = 0;
};
