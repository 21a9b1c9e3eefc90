/*
 * Checks the numbers behind the progress page: chart scale, bar heights, unit names, learning
 * speed and word totals. Most of these are computed from arguments alone, with the fixture's fixed
 * now as today. Only the meter reads Player::profile, so its test fills in the points and words
 * first.
 */
#include "ChartLabels.h"
#include "HubTest.h"
#include "ProgressFigures.h"

namespace {

class ProgressFiguresTest : public HubTest {};

TEST_F(ProgressFiguresTest, ChartTopAndLabels)
{
    // The top is the largest value brought up to a full hundred, and the levels are its quarters:
    // 101 gives 200, hence 50, 100, 150 and 200. An exact hundred stays as it is, and a chart with
    // no repeats gets 300.
    struct Case {
        int largest;
        int top;
        std::array<int, 4> levels;
    } const cases[] = {
        {0, 300, {75, 150, 225, 300}},  {1, 100, {25, 50, 75, 100}},   {49, 100, {25, 50, 75, 100}},
        {100, 100, {25, 50, 75, 100}},  {101, 200, {50, 100, 150, 200}}, {150, 200, {50, 100, 150, 200}},
        {201, 300, {75, 150, 225, 300}}, {250, 300, {75, 150, 225, 300}},
    };
    for (const Case& c : cases) {
        // The largest value stands between two zeros, so taking just the first or the last bar
        // would fail.
        const ChartScale s = ProgressFigures::RepeatsChartScale({0, c.largest, 0});
        EXPECT_EQ(s.top, c.top) << c.largest;
        EXPECT_EQ(s.levels, c.levels) << c.largest;
    }
    EXPECT_EQ(ProgressFigures::RoundToHighestInt(149), 100 + 100) << "149 rounds to 100, below it: 200";
    EXPECT_EQ(ProgressFigures::RoundToHighestInt(150), 200);
}

TEST_F(ProgressFiguresTest, BarFills)
{
    // A bar never shrinks below 0.03, so empty, tiny and negative values still show a stub: 2 of
    // 100 would be 0.02 and is raised to 0.03.
    EXPECT_FLOAT_EQ(ChartLabels::BarFill(0, 300), 0.03f);
    EXPECT_FLOAT_EQ(ProgressFigures::BarLabelY(ChartLabels::BarFill(0, 300)), 35.9f);
    EXPECT_FLOAT_EQ(ChartLabels::BarFill(2, 100), 0.03f) << "below the stub";
    EXPECT_FLOAT_EQ(ChartLabels::BarFill(73, 100), 0.73f);
    EXPECT_FLOAT_EQ(ChartLabels::BarFill(100, 100), 1.0f);
    EXPECT_FLOAT_EQ(ChartLabels::BarFill(-4, 100), 0.03f);
}

TEST_F(ProgressFiguresTest, UnitNamesEndAtToday)
{
    // 1 March 2024 is a Friday: the first of seven bars is Saturday (today - 6), the last today.
    EXPECT_EQ(ChartLabels::DayUnitKey(now, 0), QStringLiteral("MISC_DAY_SAT"));
    EXPECT_EQ(ChartLabels::DayUnitKey(now, 6), QStringLiteral("MISC_DAY_FRI"));
    // Month bars end at the current month too: index 11 is March, so index 0 lies eleven months
    // back, in April of the year before.
    EXPECT_EQ(ChartLabels::MonthUnitKey(now, 0), QStringLiteral("MISC_MONTH_APR"));
    EXPECT_EQ(ChartLabels::MonthUnitKey(now, 11), QStringLiteral("MISC_MONTH_MAR"));
}

TEST_F(ProgressFiguresTest, LearningSpeedIsGuarded)
{
    // Started days count in full, with one as the minimum: 86401 seconds are two days, so 5
    // repeats give 2.5 a day. The word count is rounded, to 2 here, but the needle uses the
    // unrounded 2.5. It starts at 140 and drops 280 over 600 a day, then stops at -140, so 700 a
    // day points no lower.
    struct Case {
        const char* name;
        int repeats;
        const char* firstLaunch; // nullptr: secondsAgo before now
        qint64 secondsAgo;
        int words;
        float needle;
    } const cases[] = {
        {"first day, an hour in: all answers so far", 120, nullptr, 3600, 120, 140.0f - 0.46666667f * 120},
        {"the very moment of the first launch", 120, nullptr, 0, 120, 140.0f - 0.46666667f * 120},
        {"clock set before the first launch", 120, nullptr, -5 * 86400, 120, 140.0f - 0.46666667f * 120},
        {"no first-launch date stored", 50, "", 0, 50, 140.0f - 0.46666667f * 50},
        {"an unreadable first-launch date", 50, "02/30/2024 10:00:00", 0, 50, 140.0f - 0.46666667f * 50},
        {"a day and a second: two days, 2.5 rounds to 2", 5, nullptr, 86401, 2, 140.0f - 0.46666667f * 2.5f},
        {"3.5 a day rounds to 4 (half to even)", 7, nullptr, 2 * 86400, 4, 140.0f - 0.46666667f * 3.5f},
        {"speed 0 leaves the needle at 140", 0, nullptr, 86400 * 3, 0, 140.0f},
        {"300 a day points to 0", 3000, nullptr, 86400 * 10, 300, 0.0f},
        {"600 a day or more: -140", 7000, nullptr, 86400 * 10, 700, -140.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only nullptr selects the computed date; a negative secondsAgo then puts the first launch
        // after now.
        const QString first = c.firstLaunch ? QString::fromLatin1(c.firstLaunch)
                                            : TimeFormat::FormatDateTime(now.addSecs(-c.secondsAgo));
        const LearningSpeed s = ProgressFigures::Speed(c.repeats, first, now);
        EXPECT_EQ(s.words, c.words);
        EXPECT_GE(s.perDay, 0.0f);
        // The factor in the table is a rounded decimal and the sums are in float, so an exact
        // comparison could fail.
        EXPECT_NEAR(s.needleZ, c.needle, 1e-3);
    }
}

TEST_F(ProgressFiguresTest, MeterAndStreak)
{
    Player::profile.xp = 1234;
    // Mastery starts between 7 and 8 in the third column: ids 2 and 3 count and id 4 does not.
    // Being removed does not take id 3 out of the mastered words either.
    GiveWords({{1, 1, 0, 0}, {2, 0, 8, 0}, {3, 0, 9, 1}, {4, 0, 7, 0}});
    const MeterFigures m = ProgressFigures::Meter();
    EXPECT_EQ(m.xp, 1234);
    EXPECT_EQ(m.totalWords, 4) << "removed words included";
    EXPECT_EQ(m.masteredWords, 2);
    EXPECT_FALSE(ProgressFigures::StreakShown(1));
    EXPECT_TRUE(ProgressFigures::StreakShown(2));
}

} // namespace
