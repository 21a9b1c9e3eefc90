// Template bodies of StatsWindows.h.
#pragma once

#include "TimeFormat.h"

#include <algorithm>

namespace StatsWindows {

template <typename Row> void DateDailyRows(std::vector<Row>& rows, const QDate& today)
{
    const int n = static_cast<int>(rows.size());
    for (int k = 0; k < n; ++k)
        rows[k].date = TimeFormat::FormatDate(today.addDays(-(n - 1 - k)));
}

template <typename Row> void DateMonthlyRows(std::vector<Row>& rows, const QDate& today)
{
    const int n = static_cast<int>(rows.size());
    for (int k = 0; k < n; ++k)
        rows[k].date = TimeFormat::FormatMonth(today.addMonths(-(n - 1 - k)));
}

namespace detail {
template <typename Row> void RebuildByDates(std::vector<Row>& rows, const std::vector<QString>& dates)
{
    std::vector<Row> fresh(dates.size());
    for (size_t k = 0; k < dates.size(); ++k) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.date == dates[k]; });
        if (it != rows.end())
            fresh[k] = *it;
        fresh[k].date = dates[k];
    }
    rows = std::move(fresh);
}
} // namespace detail

template <typename Row> void RebuildDailyWindow(std::vector<Row>& rows, const QDate& today)
{
    std::vector<QString> dates;
    for (int d = -(kDailyWindowRows - 1); d <= 0; ++d)
        dates.push_back(TimeFormat::FormatDate(today.addDays(d)));
    detail::RebuildByDates(rows, dates);
}

template <typename Row> void RebuildMonthlyWindow(std::vector<Row>& rows, const QDate& today)
{
    const QString thisMonth = TimeFormat::FormatMonth(today);
    if (static_cast<int>(rows.size()) == kMonthlyWindowRows && rows.back().date == thisMonth)
        return;
    std::vector<QString> dates;
    for (int m = -(kMonthlyWindowRows - 1); m <= 0; ++m)
        dates.push_back(TimeFormat::FormatMonth(today.addMonths(m)));
    detail::RebuildByDates(rows, dates);
}

} // namespace StatsWindows
