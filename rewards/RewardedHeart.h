#pragma once

#include <functional>

// Shows one rewarded video and reports once: true when it was watched to the end. The Qt layer
// passes the platform's rewarded-ads service; tests pass their own.
using ShowRewardedVideo = std::function<void(std::function<void(bool completed)> done)>;
using Action = std::function<void()>;

namespace RewardedHeart {
// A completed video's reward: one heart more, with no upper bound, saved at once; a count
// below 0 counts as 0.
void AddHeart();
} // namespace RewardedHeart

// The rewarded-ad offer before a study. A completed video adds a heart (saved), runs the
// continuation and hides the overlay; an unfinished one changes nothing and leaves the offer
// usable. Declining runs the continuation. The continuation runs at most once per Show.
class AdWatchOffer {
public:
    explicit AdWatchOffer(ShowRewardedVideo showVideo);

    void Show(Action continueWithStudy);
    void Earn();
    void Decline();
    void GiveHeart(bool completed);

    bool overlayShown() const { return overlayShown_; }
    // After a completed video's heart was saved (the correct-answer sound, the counts).
    Action onRewarded;

private:
    void runContinuation();

    ShowRewardedVideo showVideo_;
    Action continueWithStudy_;
    bool overlayShown_ = false;
};

// The rewarded-ad heart panel that the header slider, the shop's free-heart card and the
// out-of-hearts panel start their ads through. Hidden while a video runs; a completed video adds
// a heart (saved) and shows the panel; an unfinished one leaves it hidden and the caller's panel
// as it was. No thanks hides it and runs the caller's continue action once.
class HeartAdPanel {
public:
    explicit HeartAdPanel(ShowRewardedVideo showVideo);

    void PlayHeartAd(Action continueAction);
    void GiveHeart(bool completed);
    // The panel's earn-more button: another video with the same continue action.
    void EarnMore();
    void NoThanks();

    bool shown() const { return shown_; }
    // The earn-more button is usable below five hearts.
    static bool CanEarnMore();
    Action onRewarded;

private:
    ShowRewardedVideo showVideo_;
    Action continueAction_;
    bool shown_ = false;
};
