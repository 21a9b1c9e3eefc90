#pragma once

#include "Records.h"

#include <QDate>
#include <vector>

// The five statistics windows of the profile: the goal, daily and progress-test
// daily windows (7 rows, today - 6 .. today, "MM/dd/yyyy") and the monthly and
// progress-test monthly windows (12 rows, this month - 11 .. this month, "MM/yyyy").
// Oldest row first.
namespace StatsWindows {

// Dates the rows by position (values untouched): daily rows k = today - (n-1-k) days,
// monthly rows k = this month - (n-1-k) months. Used by new profiles and FixStats.
template <typename Row> void DateDailyRows(std::vector<Row>& rows, const QDate& today);
template <typename Row> void DateMonthlyRows(std::vector<Row>& rows, const QDate& today);

// Rolls a daily window forward to today: each row of the new window takes the values
// of the first stored row with the same date, or the defaults; days that left the
// window lose their values. The window ends with exactly 7 rows.
template <typename Row> void RebuildDailyWindow(std::vector<Row>& rows, const QDate& today);
// The same for a monthly window (12 rows by month). A window whose last row already
// carries this month (and that has its 12 rows) is left untouched.
template <typename Row> void RebuildMonthlyWindow(std::vector<Row>& rows, const QDate& today);

// The daily load's roll-over steps.
void RecreateGoalStatsChart(Profile& profile, const QDate& today);
void RecreateDailyStatsChart(Profile& profile, const QDate& today);
void RecreateMonthlyStatsChart(Profile& profile, const QDate& today);
void RecreateTestDailyStatsChart(Profile& profile, const QDate& today);
void RecreateTestMonthlyStatsChart(Profile& profile, const QDate& today);
// All five, in that order.
void RecreateAllStatsCharts(Profile& profile, const QDate& today);

// The one-time repair: re-dates every window's rows by position, values kept.
// A window of the wrong length is first brought to its size (rows appended or cut at the end).
void FixStats(Profile& profile, const QDate& today);

} // namespace StatsWindows

#include "StatsWindows.inl"
