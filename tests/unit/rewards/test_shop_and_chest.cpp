/*
 * Checks when the free chest can be claimed, what its countdown shows and how a claim pays out.
 * Time is passed in as `now` and the random draw is replaced by a fixed number, so the expected
 * values are exact. The stored claim time is the state the cards share: Claimed() writes it
 * directly, ClaimChest() writes it before the video starts. In these tests a card is shown with
 * Show(now) before it is claimed.
 */
#include "FreeChest.h"
#include "RewardsTest.h"

namespace {

class FreeChestTest : public RewardsTest {
protected:
    ChestCard Card()
    {
        return ChestCard(video.Source(), [this](int lo, int hi) {
            EXPECT_EQ(lo, 15);
            EXPECT_EQ(hi, 29);
            return draw;
        });
    }
    // A negative secondsAgo puts the claim in the future, as after a clock set back.
    void Claimed(int secondsAgo) { store.SetString(PrefKeys::FreeChestRequestTime, Ago(secondsAgo)); }
    int draw = 22;
};

TEST_F(FreeChestTest, AvailabilityByTime)
{
    struct Case {
        const char* name;
        const char* stored; // nullptr: claimed secondsAgo
        int secondsAgo;
        bool available;
    } const cases[] = {
        {"never claimed", "", 0, true},
        {"59 minutes ago", nullptr, 59 * 60, false},
        {"59 min 59 s ago", nullptr, 60 * 60 - 1, false},
        {"exactly 60 minutes ago", nullptr, 60 * 60, true},
        {"a day ago", nullptr, 24 * 3600, true},
        {"clock set back: the claim lies 3 hours ahead", nullptr, -3 * 3600, false},
        {"an unreadable time counts as never claimed", "31/31/2024 25:61:00", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A given string wins over secondsAgo. The rows share one store, so each must overwrite
        // the time the row before it left.
        if (c.stored)
            store.SetString(PrefKeys::FreeChestRequestTime, QString::fromLatin1(c.stored));
        else
            Claimed(c.secondsAgo);
        EXPECT_EQ(FreeChest::IsFreeChestAvailable(now), c.available);
        ChestCard card = Card();
        EXPECT_EQ(card.Show(now), c.available ? ChestCard::State::Offer : ChestCard::State::Spent);
    }
}

TEST_F(FreeChestTest, CountdownShowsTheMinutesPart)
{
    struct Case {
        const char* name;
        int secondsAgo;
        std::optional<int> minutes;
    } const cases[] = {
        {"30 min 10 s ago: 29 min 50 s left", 30 * 60 + 10, 29},
        {"just claimed: 60 min left shows its minutes part, the chest stays spent", 0, 0},
        {"1 s ago: 59", 1, 59},
        {"2 min left", 58 * 60, 2},
        {"1 min 59 s left: the offer comes back", 58 * 60 + 1, std::nullopt},
        {"time passed", 61 * 60, std::nullopt},
        {"clock set back: 2 h 30 min left shows 30", -90 * 60, 30},
        {"clock set back: 2 h 1 min left shows 1 and stays spent", -61 * 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Claimed(c.secondsAgo);
        ChestCard card = Card();
        card.Show(now);
        // Only the minutes part comes back, hours dropped: a claim 90 minutes ahead leaves 60 + 90
        // = 150 minutes, or 2 h 30 min, hence 30.
        EXPECT_EQ(card.NewChestIsAvailable(now), c.minutes);
        // A returned 0 is still a value and keeps the card Spent; only nullopt stands for the
        // offer.
        EXPECT_EQ(card.state(), c.minutes ? ChestCard::State::Spent : ChestCard::State::Offer);
    }
}

TEST_F(FreeChestTest, ClaimStoresItsTimeBeforeTheVideo)
{
    ChestCard card = Card();
    ASSERT_EQ(card.Show(now), ChestCard::State::Offer);
    QString storedAtVideoStart;
    // The time is read inside the hook because a check after ClaimChest() could not tell which
    // came first, the store or the video.
    video.onShow = [&] { storedAtVideoStart = Player::GetFreeChestRequestTime(); };
    EXPECT_TRUE(card.ClaimChest());
    EXPECT_EQ(storedAtVideoStart, TimeFormat::FormatDateTime(now));
    EXPECT_FALSE(card.ClaimChest()) << "a second tap while spent";
    EXPECT_EQ(video.pending.size(), 1u);
}

TEST_F(FreeChestTest, CompletedVideoGivesCrystalsOnceAndSaves)
{
    Player::profile.gameSettings.crystals = 100;
    ChestCard card = Card();
    card.Show(now);
    int shown = 0;
    card.onRewarded = [&](int n) {
        ++shown;
        EXPECT_EQ(n, 22);
        EXPECT_EQ(Saved().crystals, 122) << "saved before the result panel shows";
    };
    ASSERT_TRUE(card.ClaimChest());
    video.Report(true);
    // Report(true) has already paid 100 + 22 = 122; paying again would give 144 and raise `shown`
    // to 2.
    card.GiveCrystals(true); // a second report of the same video
    EXPECT_EQ(Player::profile.gameSettings.crystals, 122);
    EXPECT_EQ(card.randomCrystalAmount(), 22);
    EXPECT_EQ(shown, 1);
}

TEST_F(FreeChestTest, UnfinishedVideoSpendsTheChest)
{
    Player::profile.gameSettings.crystals = 100;
    ChestCard card = Card();
    card.Show(now);
    ASSERT_TRUE(card.ClaimChest());
    video.Report(false);
    EXPECT_EQ(Player::profile.gameSettings.crystals, 100);
    EXPECT_FALSE(SavedAtAll());
    // The claim time was stored before the video, so the wait runs although nothing was paid:
    // after 1 s, 59 min 59 s are left.
    EXPECT_EQ(card.NewChestIsAvailable(now.addSecs(1)), 59) << "the card counts down from 59";
    EXPECT_FALSE(FreeChest::IsFreeChestAvailable(now.addSecs(59 * 60)));
    EXPECT_TRUE(FreeChest::IsFreeChestAvailable(now.addSecs(60 * 60)));
}

TEST_F(FreeChestTest, CardDrawnBeforeAClaimCannotClaimAgain)
{
    ChestCard first = Card();
    ChestCard stale = Card();
    first.Show(now);
    stale.Show(now);
    // This claim changes the stored time, which the second card takes in only when it is shown
    // again.
    ASSERT_TRUE(first.ClaimChest());
    // The stale card is shown afresh before it can be tapped: spent.
    EXPECT_EQ(stale.Show(now), ChestCard::State::Spent);
    EXPECT_FALSE(stale.ClaimChest());
}

} // namespace
