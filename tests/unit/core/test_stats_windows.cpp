/*
 * Checks the fixed-length statistics windows of a Profile: seven daily rows ending today and
 * twelve monthly rows ending this month, oldest first. A new Profile dates its rows from the test
 * clock, so SetNow has to come before construction. The Recreate functions then move the windows
 * to a given day, carrying values over by matching date and starting unmatched rows at zero.
 * FixStats instead keeps values by position and only rewrites the dates.
 */
#include "CoreTest.h"

#include "StatsWindows.h"

using namespace StatsWindows;

namespace {
// The auto parameter makes this a template, so it accepts goal, daily and monthly rows alike; they
// only need a date member.
std::vector<QString> Dates(const auto& rows)
{
    std::vector<QString> out;
    for (const auto& r : rows)
        out.push_back(r.date);
    return out;
}
} // namespace

class StatsWindowsTest : public CoreTest {};

TEST_F(StatsWindowsTest, NewProfileRowsAcrossMonthAndYearEnds)
{
    struct Case {
        QDateTime now;
        const char* firstDay;
        const char* lastDay;
        const char* firstMonth;
        const char* lastMonth;
    } cases[] = {
        {At(2023, 3, 1, 0, 30), "02/23/2023", "03/01/2023", "04/2022", "03/2023"},
        {At(2024, 3, 1, 0, 30), "02/24/2024", "03/01/2024", "04/2023", "03/2024"}, // leap year
        {At(2024, 1, 3, 23, 59, 59), "12/28/2023", "01/03/2024", "02/2023", "01/2024"},
        {At(2024, 12, 31, 23, 59, 59), "12/25/2024", "12/31/2024", "01/2024", "12/2024"},
        {At(2024, 5, 31), "05/25/2024", "05/31/2024", "06/2023", "05/2024"},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        const Profile p;
        for (const auto& dates : {Dates(p.userStats.goalStats), Dates(p.userStats.dailyStats),
                                  Dates(p.gameSettings.premiumTest.dailyStats)}) {
            ASSERT_EQ(dates.size(), 7u);
            EXPECT_EQ(dates.front(), c.firstDay);
            EXPECT_EQ(dates.back(), c.lastDay);
        }
        for (const auto& dates : {Dates(p.userStats.monthlyStats), Dates(p.gameSettings.premiumTest.monthlyStats)}) {
            ASSERT_EQ(dates.size(), 12u);
            EXPECT_EQ(dates.front(), c.firstMonth);
            EXPECT_EQ(dates.back(), c.lastMonth);
        }
    }
    SetNow(At(2024, 3, 31));
    // February has no 31st, so the day must be clamped when stepping back a month. Spilling over
    // into March would list 03/2024 twice and lose February.
    EXPECT_EQ(Dates(Profile().userStats.monthlyStats)[10], "02/2024"); // 31 March minus one month
}

TEST_F(StatsWindowsTest, DailyRebuildCarriesValuesByDate)
{
    SetNow(At(2024, 2, 26));
    Profile p; // rows 02/20 .. 02/26
    auto& goals = p.userStats.goalStats;
    // Values start at 1, so a 0 after the rebuild means a fresh row. The other fields are computed
    // from the same k, which lets the loop below derive them from taskDone.
    for (int k = 0; k < 7; ++k) {
        goals[k].taskDone = k + 1;
        goals[k].isGoalDone = (k % 2) == 0;
        p.userStats.dailyStats[k].repeats = 10 * (k + 1);
        p.gameSettings.premiumTest.dailyStats[k].highScore = 0.5f * k;
    }
    struct Case {
        QDate today;
        std::vector<int> taskDone; // expected, oldest first
    } cases[] = {
        {QDate(2024, 2, 26), {1, 2, 3, 4, 5, 6, 7}},  // same day: unchanged
        {QDate(2024, 2, 27), {2, 3, 4, 5, 6, 7, 0}},
        {QDate(2024, 2, 29), {4, 5, 6, 7, 0, 0, 0}},  // leap day
        {QDate(2024, 3, 1), {5, 6, 7, 0, 0, 0, 0}},
        {QDate(2024, 3, 4), {0, 0, 0, 0, 0, 0, 0}},   // a week away
        {QDate(2024, 2, 24), {0, 0, 1, 2, 3, 4, 5}},  // clock moved back
    };
    for (const auto& c : cases) {
        // Each case starts from a copy, since a rebuild discards the rows that leave the window.
        Profile q = p;
        RecreateGoalStatsChart(q, c.today);
        RecreateDailyStatsChart(q, c.today);
        RecreateTestDailyStatsChart(q, c.today);
        ASSERT_EQ(q.userStats.goalStats.size(), 7u);
        std::vector<int> done;
        for (size_t k = 0; k < 7; ++k) {
            const Goal& g = q.userStats.goalStats[k];
            done.push_back(g.taskDone);
            // The cast comes before the subtraction because k is unsigned and k - 6 would wrap
            // around for the first six rows.
            EXPECT_EQ(g.date, TimeFormat::FormatDate(c.today.addDays(static_cast<int>(k) - 6)));
            EXPECT_EQ(q.userStats.dailyStats[k].repeats, g.taskDone * 10);
            // A carried taskDone of t came from row t - 1, so its score is 0.5 * (t - 1); a fresh
            // row has 0.
            EXPECT_EQ(q.gameSettings.premiumTest.dailyStats[k].highScore, g.taskDone ? 0.5f * (g.taskDone - 1) : 0.0f);
            EXPECT_EQ(g.isGoalDone, g.taskDone ? ((g.taskDone - 1) % 2 == 0) : false);
        }
        EXPECT_EQ(done, c.taskDone) << c.today.toString().toStdString();
    }
}

TEST_F(StatsWindowsTest, DailyRebuildFindsRowsOutOfOrderAndFixesTheLength)
{
    // Rows are found by date, not by place. The unreadable date matches no day, so its 9
    // disappears, and three rows grow to seven.
    std::vector<Daily> rows = {{"03/01/2024", 5}, {"02/28/2024", 3}, {"junk", 9}};
    RebuildDailyWindow(rows, QDate(2024, 3, 1));
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[6].repeats, 5);
    EXPECT_EQ(rows[4].repeats, 3); // 02/28, two rows before 03/01 in a leap year
    EXPECT_EQ(rows[5].date, "02/29/2024");
    EXPECT_EQ(rows[5].repeats, 0);
}

TEST_F(StatsWindowsTest, MonthlyRebuildOnlyWhenTheMonthChanged)
{
    SetNow(At(2024, 11, 15));
    Profile p; // 12/2023 .. 11/2024
    for (int k = 0; k < 12; ++k) {
        p.userStats.monthlyStats[k].repeats = k + 1;
        p.gameSettings.premiumTest.monthlyStats[k].highScore = static_cast<float>(k + 1);
    }
    Profile same = p;
    // The odd date serves as a marker: a rebuild would replace it, so its survival shows that the
    // function returned early for the same month.
    same.userStats.monthlyStats[0].date = "odd"; // untouched while the last row is current
    RecreateMonthlyStatsChart(same, QDate(2024, 11, 30));
    EXPECT_EQ(same.userStats.monthlyStats[0].date, "odd");

    struct Case {
        QDate today;
        int firstRepeats;
        int lastRepeats;
        const char* first;
        const char* last;
    } cases[] = {
        {QDate(2024, 12, 1), 2, 0, "01/2024", "12/2024"},
        {QDate(2025, 1, 31), 3, 0, "02/2024", "01/2025"},
        {QDate(2025, 11, 1), 0, 0, "12/2024", "11/2025"},
    };
    for (const auto& c : cases) {
        Profile q = p;
        RecreateMonthlyStatsChart(q, c.today);
        RecreateTestMonthlyStatsChart(q, c.today);
        const auto& rows = q.userStats.monthlyStats;
        ASSERT_EQ(rows.size(), 12u);
        EXPECT_EQ(rows.front().repeats, c.firstRepeats);
        EXPECT_EQ(rows.back().repeats, c.lastRepeats);
        EXPECT_EQ(rows.front().date, c.first);
        EXPECT_EQ(rows.back().date, c.last);
        EXPECT_EQ(q.gameSettings.premiumTest.monthlyStats.front().highScore, static_cast<float>(c.firstRepeats));
    }
    Profile q = p;
    RecreateAllStatsCharts(q, QDate(2024, 12, 1));
    // Row 10 is now 11/2024, the former last row with value 12.
    EXPECT_EQ(q.userStats.monthlyStats[10].repeats, 12);
    EXPECT_EQ(q.userStats.goalStats.back().date, "12/01/2024");
}

TEST_F(StatsWindowsTest, FixStatsRedatesByPositionKeepingValues)
{
    // The rows are dated 2020, so matching by date against March 2024 would lose every value; this
    // sets positional redating apart from a rebuild.
    SetNow(At(2020, 6, 10));
    Profile p;
    p.userStats.goalStats[0].taskDone = 9;
    p.userStats.monthlyStats[3].repeats = 44;
    // One row short, so FixStats also has to bring the list back to seven rows.
    p.gameSettings.premiumTest.dailyStats.pop_back(); // wrong length
    p.gameSettings.premiumTest.monthlyStats[11].highScore = 2.5f;
    FixStats(p, QDate(2024, 3, 1));
    EXPECT_EQ(Dates(p.userStats.goalStats).front(), "02/24/2024");
    EXPECT_EQ(p.userStats.goalStats[0].taskDone, 9);
    EXPECT_EQ(Dates(p.userStats.dailyStats).back(), "03/01/2024");
    // The window runs from 04/2023 to 03/2024, so row 3 becomes 07/2023 and keeps its 44.
    EXPECT_EQ(p.userStats.monthlyStats[3].date, "07/2023");
    EXPECT_EQ(p.userStats.monthlyStats[3].repeats, 44);
    ASSERT_EQ(p.gameSettings.premiumTest.dailyStats.size(), 7u);
    EXPECT_EQ(p.gameSettings.premiumTest.dailyStats[6].date, "03/01/2024");
    EXPECT_EQ(p.gameSettings.premiumTest.monthlyStats[11].date, "03/2024");
    EXPECT_EQ(p.gameSettings.premiumTest.monthlyStats[11].highScore, 2.5f);
}
