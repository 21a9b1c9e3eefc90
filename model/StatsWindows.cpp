/*
 * Applies the window templates of the header to the five windows stored in a profile, three under
 * userStats and two under gameSettings.premiumTest. The Recreate functions roll a window forward
 * by matching dates, while FixStats leaves rows where they stand and gives them new dates. The
 * caller passes today, so all windows handled in one call agree on the date.
 */
#include "StatsWindows.h"

namespace StatsWindows {

void RecreateGoalStatsChart(Profile& p, const QDate& today) { RebuildDailyWindow(p.userStats.goalStats, today); }

void RecreateDailyStatsChart(Profile& p, const QDate& today) { RebuildDailyWindow(p.userStats.dailyStats, today); }

void RecreateMonthlyStatsChart(Profile& p, const QDate& today)
{
    RebuildMonthlyWindow(p.userStats.monthlyStats, today);
}

void RecreateTestDailyStatsChart(Profile& p, const QDate& today)
{
    RebuildDailyWindow(p.gameSettings.premiumTest.dailyStats, today);
}

void RecreateTestMonthlyStatsChart(Profile& p, const QDate& today)
{
    RebuildMonthlyWindow(p.gameSettings.premiumTest.monthlyStats, today);
}

void RecreateAllStatsCharts(Profile& p, const QDate& today)
{
    RecreateGoalStatsChart(p, today);
    RecreateDailyStatsChart(p, today);
    RecreateMonthlyStatsChart(p, today);
    RecreateTestDailyStatsChart(p, today);
    RecreateTestMonthlyStatsChart(p, today);
}

void FixStats(Profile& p, const QDate& today)
{
    // Sizes come before dates because rows are dated back from the last one: with 7 rows, the
    // first gets today - 6.
    p.userStats.goalStats.resize(kDailyWindowRows);
    p.userStats.dailyStats.resize(kDailyWindowRows);
    p.userStats.monthlyStats.resize(kMonthlyWindowRows);
    p.gameSettings.premiumTest.dailyStats.resize(kDailyWindowRows);
    p.gameSettings.premiumTest.monthlyStats.resize(kMonthlyWindowRows);
    DateDailyRows(p.userStats.goalStats, today);
    DateDailyRows(p.userStats.dailyStats, today);
    DateMonthlyRows(p.userStats.monthlyStats, today);
    DateDailyRows(p.gameSettings.premiumTest.dailyStats, today);
    DateMonthlyRows(p.gameSettings.premiumTest.monthlyStats, today);
}

} // namespace StatsWindows
