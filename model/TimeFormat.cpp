#include "TimeFormat.h"

#include <QLocale>
#include <QTimeZone>

namespace TimeFormat {

QString FormatDateTime(const QDateTime& t) { return QLocale::c().toString(t, QLatin1String(kDateTime)); }

QString FormatDayStart(const QDate& d) { return FormatDate(d) + QLatin1String(" 00:00:01"); }

QString FormatDate(const QDate& d) { return QLocale::c().toString(d, QLatin1String(kDate)); }

QString FormatMonth(const QDate& d) { return QLocale::c().toString(d, QLatin1String(kMonth)); }

std::optional<QDateTime> ParseDateTime(const QString& text)
{
    if (text.size() != 19)
        return std::nullopt;
    QDateTime t = QLocale::c().toDateTime(text, QLatin1String(kDateTime));
    if (!t.isValid())
        return std::nullopt;
    t.setTimeSpec(Qt::LocalTime);
    return t;
}

} // namespace TimeFormat
