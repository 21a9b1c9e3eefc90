#include "FreeChest.h"

#include "Hearts.h"
#include "Player.h"
#include "TimeFormat.h"

namespace {
constexpr int kMinCrystals = 15;
constexpr int kMaxCrystals = 29;

std::optional<QDateTime> nextChestTime()
{
    const auto claimed = TimeFormat::ParseDateTime(Player::GetFreeChestRequestTime());
    if (!claimed)
        return std::nullopt;
    return claimed->addSecs(Hearts::freeChestRequestPeriod * 60);
}
} // namespace

bool FreeChest::IsFreeChestAvailable(const QDateTime& now)
{
    const auto next = nextChestTime();
    return !next || now >= *next;
}

ChestCard::ChestCard(ShowRewardedVideo showVideo, RewardDraw draw)
    : showVideo_(std::move(showVideo)), draw_(std::move(draw))
{
}

ChestCard::State ChestCard::Show(const QDateTime& now)
{
    state_ = FreeChest::IsFreeChestAvailable(now) ? State::Offer : State::Spent;
    return state_;
}

std::optional<int> ChestCard::NewChestIsAvailable(const QDateTime& now)
{
    const auto next = nextChestTime();
    // The offer comes back with under 2 minutes left in all. The text shows only the minutes
    // part, so with more than an hour left (a clock set back) it wraps; that must not bring the
    // offer back early, nor at the very moment of a claim (60:00 left, minutes part 0).
    if (next) {
        const qint64 secondsLeft = now.secsTo(*next);
        if (secondsLeft >= 120)
            return static_cast<int>((secondsLeft / 60) % 60);
    }
    state_ = State::Offer;
    return std::nullopt;
}

bool ChestCard::ClaimChest()
{
    if (state_ != State::Offer)
        return false;
    state_ = State::Spent;
    Player::SetFreeChestRequestTime();
    rewardDue_ = true;
    if (showVideo_)
        showVideo_([this](bool completed) { GiveCrystals(completed); });
    return true;
}

void ChestCard::GiveCrystals(bool completed)
{
    if (!completed || !rewardDue_)
        return;
    rewardDue_ = false;
    randomCrystalAmount_ = draw_(kMinCrystals, kMaxCrystals);
    Player::profile.gameSettings.crystals += randomCrystalAmount_;
    Player::SaveProfileDataOnLocal();
    if (onRewarded)
        onRewarded(randomCrystalAmount_);
}
