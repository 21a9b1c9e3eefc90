/*
 * Checks the rules for the mistakes list, the hearts, the player levels and the language table.
 * Most tests set fields of the shared player profile and then call static functions that read it,
 * so they run on the core fixture. The advertisement offer also depends on a random draw, which
 * the test replaces to walk through its whole range. The language table needs no profile and is
 * tested without the fixture.
 */
#include "CoreTest.h"

#include "Hearts.h"
#include "Languages.h"

// Works on the profile's own list by reference, so what a test fills in is what Mistakes reads and
// changes. Fill numbers its words from 1000, clear of the small ids the tests add.
class MistakesTest : public CoreTest {
protected:
    std::vector<Mistake>& list() { return Player::profile.gameSettings.mistakes.list; }
    void Fill(int n)
    {
        for (int k = 0; k < n; ++k)
            list().push_back({1000 + k, 1});
    }
};

TEST_F(MistakesTest, AddNewLimitIsMoreThanHundredEntries)
{
    // A list of 100 still takes one more and reaches 101; from there a new entry no longer makes
    // it longer.
    struct Case {
        int before;
        size_t after;
    } cases[] = {{0, 1}, {99, 100}, {100, 101}, {101, 101}};
    for (const auto& c : cases) {
        list().clear();
        Fill(c.before);
        Mistakes{}.AddNew({5, 2}); // acts on the profile's list, not on the temporary
        EXPECT_EQ(list().size(), c.after) << c.before;
    }
}

TEST_F(MistakesTest, AddNewKeepsOneEntryPerWordInInsertionOrder)
{
    Mistakes& m = Player::profile.gameSettings.mistakes;
    m.AddNew({7, 1});
    m.AddNew({3, 5});
    // The word alone decides whether an entry is a duplicate, so the first one stays with mode 1.
    m.AddNew({7, 2}); // same word, other mode
    ASSERT_EQ(list().size(), 2u);
    EXPECT_EQ(list()[0], Mistake(7, 1));
    EXPECT_EQ(list()[1], Mistake(3, 5));
}

TEST_F(MistakesTest, RemoveTakesTheFirstEntryOfTheWord)
{
    list() = {{7, 1}, {3, 5}, {9, 2}};
    // The mode plays no part in the match: {3, 1} removes the stored {3, 5}. An unknown word
    // leaves the list as it is.
    Mistakes{}.Remove({3, 1});
    EXPECT_EQ(list(), (std::vector<Mistake>{{7, 1}, {9, 2}}));
    Mistakes{}.Remove({42, 1});
    EXPECT_EQ(list().size(), 2u);
}

class HeartsLevelsTest : public CoreTest {};

TEST_F(HeartsLevelsTest, Constants)
{
    EXPECT_EQ(Hearts::maxAmount, 5);
    EXPECT_EQ(Hearts::refillPrice, 350);
    EXPECT_EQ(Hearts::perLessonCrystals, 5);
    EXPECT_EQ(Hearts::freeChestRequestPeriod, 60);
    EXPECT_EQ(Hearts::heartRefillPeriod, 14400.0);
}

TEST_F(HeartsLevelsTest, PlayerLevelAndPointsToNext)
{
    // Level 1 runs to 3999 points and each later level spans 2000. With 10500 points the level is
    // 5 and the next starts at 12000, so 1500 are left.
    struct Case {
        int xp, level, next;
    } cases[] = {{0, 1, 4000}, {1999, 1, 2001}, {2000, 1, 2000}, {3999, 1, 1},
                 {4000, 2, 2000}, {5999, 2, 1}, {6000, 3, 2000}, {10500, 5, 1500}};
    for (const auto& c : cases) {
        Player::profile.xp = c.xp;
        EXPECT_EQ(Levels::GetPlayerLevel(), c.level) << c.xp;
        EXPECT_EQ(Levels::NextLevelInXP(), c.next) << c.xp;
    }
}

TEST_F(HeartsLevelsTest, AdOfferAboveSeventy)
{
    int lo = -1, hi = -1;
    for (int draw = 0; draw <= 99; ++draw) {
        // The replacement records the bounds it is asked for and returns the chosen draw, so 71 to
        // 99 offer and 0 to 70 do not.
        Hearts::SetRandomDraw([&, draw](int a, int b) {
            lo = a;
            hi = b;
            return draw;
        });
        EXPECT_EQ(Hearts::isWatchAdOfferTime(), draw > 70) << draw;
    }
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 99);
    // Without a replacement the platform's random source draws: over 500 draws both answers come
    // (about 1e-74 the chance that none offers, 1e-269 that all do).
    Hearts::ResetForTests();
    int offers = 0;
    for (int k = 0; k < 500; ++k)
        offers += Hearts::isWatchAdOfferTime() ? 1 : 0;
    EXPECT_GT(offers, 0);
    EXPECT_LT(offers, 500);
}

TEST_F(HeartsLevelsTest, UnlimitedModeFollowsTheSetting)
{
    // With no hearts left the mode is still on, as it follows the setting and not the amount.
    Player::profile.gameSettings.hearts = 0;
    EXPECT_TRUE(Hearts::isUnlimitedMode());
    Player::profile.gameSettings.isUnlimitedMode = false;
    EXPECT_FALSE(Hearts::isUnlimitedMode());
}

TEST(LanguagesTest, TableWithoutTheLearningLanguage)
{
    const auto& list = Languages::list();
    ASSERT_EQ(list.size(), 37u);
    EXPECT_EQ(list.front().code, "es");
    EXPECT_EQ(list.back().code, "ja");
    for (const auto& l : list)
        EXPECT_NE(l.code, "en");
    EXPECT_EQ(list[19].code, "cz");
    EXPECT_EQ(list[19].nativeVersion, "ČEŠTINA");
    // The learning language is not in the table, so its code gets the same empty answer as an
    // unknown one.
    EXPECT_EQ(Languages::GetNativeVersionByCode("en"), "");
    EXPECT_EQ(Languages::GetNativeVersionByCode("de"), "DEUTSCH");
    EXPECT_EQ(Languages::GetNativeVersionByCode("fa"), QString::fromUtf8("فارسی"));
    EXPECT_EQ(Languages::GetNativeVersionByCode("iw"), QString::fromUtf8("עִברִית"));
    EXPECT_EQ(Languages::GetNativeVersionByCode("xx"), "");
    EXPECT_EQ(LanguageConfig::learningLanguage, "en");
}
