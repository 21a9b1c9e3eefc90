#include "RewardsTest.h"
#include "platform/RewardedAds.h"

#include <QCoreApplication>

namespace {

// The panels on the platform's desktop stand-in (a sponsor card the overlay finishes).
class PlatformAdsTest : public RewardsTest {
protected:
    void SetUp() override
    {
        RewardsTest::SetUp();
        QObject::connect(&ads, &SponsorCardAds::showCard, [this](int) { ++cards; });
        ads.Start();
    }
    ShowRewardedVideo Stand_in()
    {
        return [this](std::function<void(bool)> done) { ads.Show(std::move(done)); };
    }
    static void Turn()
    {
        for (int k = 0; k < 3; ++k)
            QCoreApplication::processEvents();
    }

    int argc = 1;
    char arg0[8] = "test";
    char* argv[1] = {arg0};
    QCoreApplication app{argc, argv};
    SponsorCardAds ads{1};
    int cards = 0;
};

TEST_F(PlatformAdsTest, OfferOnTheStandIn)
{
    SetHearts(3);
    AdWatchOffer offer(Stand_in());
    int continued = 0;
    offer.Show([&] { ++continued; });

    offer.Earn();
    ASSERT_EQ(cards, 1);
    ads.Finish(false); // closed early
    EXPECT_EQ(Player::profile.gameSettings.hearts, 3);
    EXPECT_EQ(continued, 0);
    EXPECT_TRUE(offer.overlayShown());

    offer.Earn();
    ads.Finish(true);
    EXPECT_EQ(Saved().hearts, 4);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(offer.overlayShown());
}

TEST_F(PlatformAdsTest, CardThatNeverReportsLeavesThePanelUsable)
{
    SetHearts(2);
    HeartAdPanel panel(Stand_in());
    int closed = 0;
    panel.PlayHeartAd([&] { ++closed; });
    ASSERT_TRUE(ads.IsShowing());
    // The card never finishes; the caller's ad button is tapped again.
    panel.PlayHeartAd([&] { ++closed; });
    Turn();
    EXPECT_EQ(Player::profile.gameSettings.hearts, 2) << "the second request is answered: not completed";
    // The first card, finished at last, still gives its heart.
    ads.Finish(true);
    EXPECT_EQ(Saved().hearts, 3);
    EXPECT_TRUE(panel.shown());
    panel.NoThanks();
    EXPECT_EQ(closed, 1);
}

} // namespace
