/*
 * Checks how a watched video becomes a heart through two entry points: AdWatchOffer, which holds
 * back a continuation, and HeartAdPanel, which can chain several videos. Each test sets the heart
 * count, starts a video and then plays its outcome by hand with video.Report(), so the state
 * between request and result can be checked too. Hearts are compared in the live profile and, in
 * several tests, in the saved copy as well.
 */
#include "RewardsTest.h"

namespace {

class RewardedHeartTest : public RewardsTest {};

TEST_F(RewardedHeartTest, OfferBeforeAStudy)
{
    struct Case {
        const char* name;
        bool completed;
        int heartsAfter;
        int continued;
        bool overlayShown;
    } const cases[] = {
        {"a completed video: +1 heart, the lesson starts, the overlay hides", true, 5, 1, false},
        {"an unfinished video: nothing, the offer stays usable", false, 4, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a fresh fixture: the first row saves, and the second expects SavedAtAll()
        // to be false.
        SetUp();
        SetHearts(4);
        AdWatchOffer offer(video.Source());
        int continued = 0;
        int rewarded = 0;
        offer.onRewarded = [&] {
            ++rewarded;
            EXPECT_EQ(Saved().hearts, 5) << "saved before anything else runs";
        };
        offer.Show([&] { ++continued; });
        offer.Earn();
        video.Report(c.completed);
        EXPECT_EQ(Player::profile.gameSettings.hearts, c.heartsAfter);
        EXPECT_EQ(continued, c.continued);
        EXPECT_EQ(rewarded, c.continued);
        EXPECT_EQ(offer.overlayShown(), c.overlayShown);
        EXPECT_EQ(SavedAtAll(), c.completed);
    }
}

TEST_F(RewardedHeartTest, UnfinishedOfferCanBeTriedAgainOrDeclined)
{
    SetHearts(2);
    AdWatchOffer offer(video.Source());
    int continued = 0;
    offer.Show([&] { ++continued; });
    offer.Earn();
    video.Report(false);
    offer.Earn();
    // One pending request, not two, also shows that the reported video has left the list.
    EXPECT_EQ(video.pending.size(), 1u) << "a second tap asks for a new video";
    video.Report(true);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 3);
    EXPECT_EQ(continued, 1);
    offer.Decline();
    EXPECT_EQ(continued, 1) << "the continuation runs once per offer";

    // Show() arms the same offer again: the first Decline() takes the count from 1 to 2, the
    // second adds nothing.
    offer.Show([&] { ++continued; });
    offer.Decline();
    offer.Decline();
    EXPECT_EQ(continued, 2) << "a declined offer starts the lesson once";
    EXPECT_EQ(Player::profile.gameSettings.hearts, 3);
}

TEST_F(RewardedHeartTest, HeartPanelAtFourHearts)
{
    SetHearts(4);
    HeartAdPanel panel(video.Source());
    int closed = 0;
    panel.PlayHeartAd([&] { ++closed; });
    EXPECT_FALSE(panel.shown()) << "hidden while the video runs";
    video.Report(true);
    EXPECT_TRUE(panel.shown());
    EXPECT_EQ(Saved().hearts, 5);
    // At 5 hearts no further video is offered; the next test sees the offer still open at 3.
    EXPECT_FALSE(HeartAdPanel::CanEarnMore());
    panel.NoThanks();
    EXPECT_FALSE(panel.shown());
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardedHeartTest, HeartPanelTwoAdsThenNoThanks)
{
    SetHearts(2);
    HeartAdPanel panel(video.Source());
    int closed = 0;
    int rewarded = 0;
    panel.onRewarded = [&] { ++rewarded; };
    panel.PlayHeartAd([&] { ++closed; });
    video.Report(true);
    ASSERT_TRUE(HeartAdPanel::CanEarnMore());
    // EarnMore() takes no callback: the one given to PlayHeartAd() is kept across both videos
    // until NoThanks() runs it.
    panel.EarnMore();
    EXPECT_FALSE(panel.shown());
    video.Report(true);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 4);
    EXPECT_EQ(Saved().hearts, 4);
    EXPECT_EQ(rewarded, 2);
    EXPECT_EQ(closed, 0) << "the continue action waits for no thanks";
    panel.NoThanks();
    panel.NoThanks();
    EXPECT_EQ(closed, 1);
}

TEST_F(RewardedHeartTest, HeartPanelUnfinishedVideoChangesNothing)
{
    SetHearts(1);
    HeartAdPanel panel(video.Source());
    int closed = 0;
    panel.PlayHeartAd([&] { ++closed; });
    video.Report(false);
    // Unlike a completed video, an unfinished one does not bring the panel back, and the close
    // callback stays unused.
    EXPECT_FALSE(panel.shown());
    EXPECT_EQ(closed, 0);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 1);
    EXPECT_FALSE(SavedAtAll());
    // The caller's ad button still works.
    panel.PlayHeartAd([&] { ++closed; });
    video.Report(true);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 2);
}

TEST_F(RewardedHeartTest, AwardHasNoUpperBound)
{
    SetHearts(5);
    HeartAdPanel panel(video.Source());
    panel.PlayHeartAd({});
    video.Report(true);
    // CanEarnMore() is already false at 5, but that limits the offer and not the award: 5 + 1 = 6.
    EXPECT_EQ(Player::profile.gameSettings.hearts, 6);
    panel.NoThanks(); // no continue action: only hides
    EXPECT_FALSE(panel.shown());
}

// A profile left below 0 hearts by an older version: a watched video still makes one heart.
TEST_F(RewardedHeartTest, AwardFromBelowZeroMakesOneHeart)
{
    SetHearts(-3);
    HeartAdPanel panel(video.Source());
    panel.PlayHeartAd({});
    video.Report(true);
    // Plain addition would give -3 + 1 = -2; the expected 1 means a negative count is taken as 0
    // first.
    EXPECT_EQ(Player::profile.gameSettings.hearts, 1);
    EXPECT_EQ(Saved().hearts, 1);
}

} // namespace
