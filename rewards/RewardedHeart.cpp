/*
 * Turns completed reward videos into saved hearts, for the offer before a study and for the heart
 * panel. Both classes start a video through the callable given at construction and take its report
 * in GiveHeart, where a completed one goes through AddHeart. Each keeps the caller's continuation
 * until it is due.
 */
#include "RewardedHeart.h"

#include "Hearts.h"
#include "Player.h"

#include <algorithm>
#include <utility>

void RewardedHeart::AddHeart()
{
    // A count that an older version left below 0 counts as 0: the video is worth one heart.
    int& hearts = Player::profile.gameSettings.hearts;
    hearts = std::max(hearts, 0) + 1;
    Player::SaveProfileDataOnLocal();
}

// ---- the offer before a study --------------------------------------------------------

AdWatchOffer::AdWatchOffer(ShowRewardedVideo showVideo) : showVideo_(std::move(showVideo)) {}

void AdWatchOffer::Show(Action continueWithStudy)
{
    continueWithStudy_ = std::move(continueWithStudy);
    overlayShown_ = true;
}

void AdWatchOffer::Earn()
{
    // The report captures this, so the object must still exist when it comes, unless showVideo_
    // drops late reports.
    if (showVideo_)
        showVideo_([this](bool completed) { GiveHeart(completed); });
}

void AdWatchOffer::Decline() { runContinuation(); }

void AdWatchOffer::GiveHeart(bool completed)
{
    if (!completed)
        return;
    RewardedHeart::AddHeart();
    if (onRewarded)
        onRewarded();
    runContinuation();
    overlayShown_ = false;
}

void AdWatchOffer::runContinuation()
{
    // Emptied before the call, so a second run finds nothing, and an action stored during go() is
    // kept.
    if (Action go = std::exchange(continueWithStudy_, {}))
        go();
}

// ---- the heart panel -----------------------------------------------------------------

HeartAdPanel::HeartAdPanel(ShowRewardedVideo showVideo) : showVideo_(std::move(showVideo)) {}

void HeartAdPanel::PlayHeartAd(Action continueAction)
{
    continueAction_ = std::move(continueAction);
    shown_ = false;
    if (showVideo_)
        showVideo_([this](bool completed) { GiveHeart(completed); });
}

void HeartAdPanel::GiveHeart(bool completed)
{
    if (!completed)
        return;
    RewardedHeart::AddHeart();
    shown_ = true;
    if (onRewarded)
        onRewarded();
}

// Passes a copy, since PlayHeartAd takes its argument by value and moves it into the same member.
void HeartAdPanel::EarnMore() { PlayHeartAd(continueAction_); }

void HeartAdPanel::NoThanks()
{
    shown_ = false;
    if (Action go = std::exchange(continueAction_, {}))
        go();
}

bool HeartAdPanel::CanEarnMore() { return Player::profile.gameSettings.hearts < Hearts::maxAmount; }
