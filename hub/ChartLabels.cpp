/*
 * Builds the weekday and month text keys for a chart's rows and scales a value to its bar's fill.
 */
#include "ChartLabels.h"

#include <QLocale>

namespace {
constexpr float kStubFill = 0.03f;
}

namespace ChartLabels {

QString DayUnitKey(const QDateTime& now, int row)
{
    // The C locale keeps the abbreviation English whatever the system language; row 6 adds seven
    // days and so lands on today's weekday.
    return QStringLiteral("MISC_DAY_") + QLocale::c().toString(now.date().addDays(row + 1), QStringLiteral("ddd")).toUpper();
}

QString MonthUnitKey(const QDateTime& now, int row)
{
    return QStringLiteral("MISC_MONTH_") + QLocale::c().toString(now.date().addMonths(row + 1), QStringLiteral("MMM")).toUpper();
}

float BarFill(double value, int max)
{
    if (value <= 0 || max <= 0)
        return kStubFill;
    const float fill = static_cast<float>(value) / static_cast<float>(max);
    return fill < kStubFill ? kStubFill : fill;
}

} // namespace ChartLabels
