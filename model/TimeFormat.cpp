#include "TimeFormat.h"

#include <QLocale>

#include <algorithm>
#include <initializer_list>

namespace TimeFormat {

QString FormatDateTime(const QDateTime& t) { return QLocale::c().toString(t, QLatin1String(kDateTime)); }

QString FormatDayStart(const QDate& d) { return FormatDate(d) + QLatin1String(" 00:00:01"); }

QString FormatDate(const QDate& d) { return QLocale::c().toString(d, QLatin1String(kDate)); }

QString FormatMonth(const QDate& d) { return QLocale::c().toString(d, QLatin1String(kMonth)); }

QDateTime LocalDateTime(const QDate& date, const QTime& time)
{
    auto local = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime); };
    auto offsetAt = [&](qint64 ms) { return qint64(local(ms).offsetFromUtc()) * 1000; };
    // The clock reading as a number, and every offset from UTC in force within a day of it.
    const qint64 reading = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const qint64 day = 24 * 3600 * 1000;
    const std::initializer_list<qint64> offsets = {offsetAt(reading - day), offsetAt(reading), offsetAt(reading + day)};

    // An instant shows the reading when its own offset is the one it was made with; of
    // two (clocks set back), the earlier.
    bool found = false;
    qint64 best = 0;
    for (const qint64 offset : offsets) {
        const qint64 instant = reading - offset;
        if (offsetAt(instant) == offset && (!found || instant < best)) {
            best = instant;
            found = true;
        }
    }
    if (found)
        return local(best);

    // No instant shows it (clocks set forward over it): the first instant whose reading
    // is later, which is the moment the clocks jumped.
    qint64 lo = reading - std::max(offsets);
    qint64 hi = reading - std::min(offsets);
    while (hi - lo > 1) {
        const qint64 mid = lo + (hi - lo) / 2;
        if (mid + offsetAt(mid) >= reading)
            hi = mid;
        else
            lo = mid;
    }
    return local(hi);
}

std::optional<QDateTime> ParseDateTime(const QString& text, int daysLater)
{
    if (text.size() != 19 || text[10] != u' ')
        return std::nullopt;
    const QLocale c = QLocale::c();
    const QDate date = c.toDate(text.left(10), QLatin1String(kDate));
    const QTime time = c.toTime(text.mid(11), QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return LocalDateTime(date.addDays(daysLater), time);
}

} // namespace TimeFormat
