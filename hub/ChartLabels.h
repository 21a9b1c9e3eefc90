#pragma once

#include <QDateTime>
#include <QString>

// What the bar charts of the progress screen and of the progress-test history share.
namespace ChartLabels {
// The rows end today (this month), so row i of a seven-day (twelve-month) window has the
// weekday (month) of now + i + 1 days (months): "MISC_DAY_MON".., "MISC_MONTH_JAN"..
QString DayUnitKey(const QDateTime& now, int row);
QString MonthUnitKey(const QDateTime& now, int row);
// value / max, or the 0.03 stub when the value is not above 0 or the quotient is below 0.03.
float BarFill(double value, int max);
} // namespace ChartLabels
