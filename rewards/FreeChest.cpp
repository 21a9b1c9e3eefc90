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
    if (next && now < *next) {
        const qint64 minutesPart = (now.secsTo(*next) / 60) % 60;
        if (minutesPart >= 2)
            return static_cast<int>(minutesPart);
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
