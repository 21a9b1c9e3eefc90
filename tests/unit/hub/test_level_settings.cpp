/*
 * Checks how LevelSettings changes the learner's level, the five word shares and the exercise
 * pickers. The calls work on the shared Player::profile and save it, so the tests prepare the
 * profile in memory, make a call, then compare the memory, the saved copy or both. The shares are
 * percentages whose sum stays within 100, and what is still free decides which buttons can be
 * used.
 */
#include "HubTest.h"
#include "LevelSettings.h"

namespace {

class LevelSettingsTest : public HubTest {
protected:
    // A reference into the live profile: writing through it changes what LevelSettings reads next,
    // but saves nothing.
    static LevelData& Level() { return Player::profile.gameSettings.levelData; }
    // Sets the shares in memory only, past the bounds that the increase and decrease calls keep.
    static void Shares(int a1, int a2, int b1, int b2, int c1)
    {
        Level().wordAmountA1 = a1;
        Level().wordAmountA2 = a2;
        Level().wordAmountB1 = b1;
        Level().wordAmountB2 = b2;
        Level().wordAmountC1 = c1;
    }
    // Reads the saved profile rather than Player::profile, so a change that was made but not saved
    // shows up as a difference.
    static std::array<int, 5> Stored()
    {
        const LevelData l = Player::GetProfileDataFromLocal().gameSettings.levelData;
        return {l.wordAmountA1, l.wordAmountA2, l.wordAmountB1, l.wordAmountB2, l.wordAmountC1};
    }
};

TEST_F(LevelSettingsTest, CycleAndPresets)
{
    // The preset in each row is that of the next level, not of the row's own. The last row closes
    // the cycle, from B2 back to A1.
    struct Case {
        const char* level;
        const char* key;
        const char* next;
        std::array<int, 5> nextPreset;
    } const cases[] = {
        {"A1", "TEST_BEGINNER_UCFIRST", "A2", {10, 65, 20, 5, 0}},
        {"A2", "TEST_ELEMENTARY_UCFIRST", "B1", {0, 15, 75, 10, 0}},
        {"B1", "TEST_INTERMEDIATE_UCFIRST", "B2", {0, 5, 20, 75, 0}},
        {"B2", "TEST_ADVANCED_UCFIRST", "A1", {70, 20, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Level().level = QString::fromLatin1(c.level);
        EXPECT_EQ(LevelSettings::LevelLabelKey(Level().level), QString::fromLatin1(c.key));
        // Set on purpose, so that the switch has a custom flag to clear.
        Level().isCustomLevel = true;
        LevelSettings::SwitchLevel();
        EXPECT_EQ(Level().level, QString::fromLatin1(c.next));
        EXPECT_FALSE(Level().isCustomLevel);
        EXPECT_EQ(Stored(), c.nextPreset) << "saved";
        const WordSplit split = LevelSettings::UpdateWordAmount();
        EXPECT_EQ(split.totalLeft, 0) << "every preset sums to 100";
        for (bool usable : split.increaseUsable)
            EXPECT_FALSE(usable);
    }
    Level().level = QStringLiteral("C1");
    // These shares exist only in memory at this point. Finding them in Stored() afterwards shows
    // that SwitchLevel() saves even when the level has no successor.
    Shares(1, 2, 3, 4, 5);
    LevelSettings::SwitchLevel();
    EXPECT_EQ(Level().level, QStringLiteral("C1")) << "a level outside the cycle is kept";
    EXPECT_EQ(Stored(), (std::array<int, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(LevelSettings::LevelLabelKey(QStringLiteral("C1")), QString());
}

TEST_F(LevelSettingsTest, ShareButtonsAndTheirBounds)
{
    // 20 + 10 uses 30 of the 100, which leaves 70. A1 is at 0 and cannot go down, but can go up
    // while something is left.
    Shares(0, 20, 10, 0, 0);
    WordSplit split = LevelSettings::UpdateWordAmount();
    EXPECT_EQ(split.totalLeft, 70);
    EXPECT_FALSE(split.decreaseUsable[0]);
    EXPECT_TRUE(split.decreaseUsable[1]);
    EXPECT_TRUE(split.increaseUsable[0]);

    LevelSettings::DecreaseWordAmount(QStringLiteral("A1"));
    EXPECT_EQ(Level().wordAmountA1, 0) << "a share never goes below 0";
    // Ten presses more than the 70 points left, so the last ten must do nothing.
    for (int k = 0; k < 80; ++k)
        LevelSettings::IncreaseWordAmount(QStringLiteral("C1"));
    EXPECT_EQ(Level().wordAmountC1, 70) << "the sum never passes 100";
    split = LevelSettings::UpdateWordAmount();
    EXPECT_EQ(split.totalLeft, 0);
    for (bool usable : split.increaseUsable)
        EXPECT_FALSE(usable);
    // Taking one from A2 brings the sum to 99, which is the single point still free after the
    // unknown level below.
    LevelSettings::DecreaseWordAmount(QStringLiteral("A2"));
    EXPECT_EQ(Stored(), (std::array<int, 5>{0, 19, 10, 0, 70}));
    LevelSettings::IncreaseWordAmount(QStringLiteral("X9"));
    EXPECT_EQ(LevelSettings::UpdateWordAmount().totalLeft, 1) << "an unknown level changes nothing";
    EXPECT_FALSE(Level().isCustomLevel) << "share edits leave the custom flag";
}

TEST_F(LevelSettingsTest, ResetRestoresTheStoredLevelsPreset)
{
    Level().level = QStringLiteral("B1");
    // Shares that match no preset, so the B1 values found afterwards can only come from the reset.
    Shares(3, 3, 3, 3, 3);
    LevelSettings::ResetLevel();
    EXPECT_EQ(Stored(), (std::array<int, 5>{0, 15, 75, 10, 0}));
    EXPECT_EQ(Level().level, QStringLiteral("B1"));
}

TEST_F(LevelSettingsTest, PickersStoreRebuildAndResetTodaysGoal)
{
    const QString today = TimeFormat::FormatDate(now.date());
    // Both rows start with work done and the goal reached; yesterday's is there to show that the
    // pick leaves other days alone.
    Player::profile.userStats.goalStats = {{TimeFormat::FormatDate(now.date().addDays(-1)), 3, true}, {today, 2, true}};
    struct Case {
        const char* picker;
        int amount;
        // A pointer to member lets each row name the setting its picker must write.
        int GameSettings::*setting;
        int todaysGoal;
    } const cases[] = {
        {"exercise_duration", 15, &GameSettings::exercise_size, 2},
        {"exercise_amount", 6, &GameSettings::exercise_amount, 0},
    };
    // The order of the rows matters, since the goal rows are not set up again: the duration pick
    // leaves today's count at 2, then the amount pick brings it to 0. Swapped, the duration row
    // would find 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picker);
        // Without this, the daily exercises stored by the first row would satisfy the key check of
        // the second.
        store.DeleteAll();
        LevelSettings::SelectChoice(QString::fromLatin1(c.picker), c.amount, now);
        EXPECT_EQ(Player::GetProfileDataFromLocal().gameSettings.*c.setting, c.amount);
        EXPECT_EQ(Player::profile.userStats.goalStats[1].taskDone, c.todaysGoal);
        // Only the count goes back to 0; a goal already reached today stays reached.
        EXPECT_TRUE(Player::profile.userStats.goalStats[1].isGoalDone);
        EXPECT_EQ(Player::profile.userStats.goalStats[0].taskDone, 3) << "only today's row";
        EXPECT_TRUE(store.HasKey(PrefKeys::DailyExercises)) << "today's exercises rebuilt and stored";
        EXPECT_EQ(LevelSettings::IsChoiceSelected(QString::fromLatin1(c.picker), c.amount), true);
        EXPECT_EQ(LevelSettings::IsChoiceSelected(QString::fromLatin1(c.picker), c.amount + 1), false);
    }
    LevelSettings::SelectChoice(QStringLiteral("new_words"), 5, now);
    EXPECT_EQ(Player::profile.gameSettings.newWords.frequency, 5);
    // An unknown picker gives no answer at all, which callers can tell apart from "not selected".
    EXPECT_EQ(LevelSettings::IsChoiceSelected(QStringLiteral("other"), 5), std::nullopt);
}

} // namespace
