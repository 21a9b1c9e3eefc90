/*
 * Forms the text keys and the final text of a date line; the caller translates the keys in between
 * and passes the names to UserDate.
 */
#include "DateLine.h"

namespace DateLine {

QString WeekdayKey(const QDate& date)
{
    static const char* const kDays[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    // Needs a valid date: dayOfWeek() runs from 1 for Monday to 7 for Sunday, but is 0 for an
    // invalid date, which would index before the array.
    return QStringLiteral("MISC_DAY_") + QLatin1String(kDays[date.dayOfWeek() - 1]);
}

QString MonthKey(const QDate& date)
{
    static const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY_FULL", "JUNE",
                                          "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
    return QStringLiteral("MISC_MONTH_") + QLatin1String(kMonths[date.month() - 1]);
}

QString DaySuffix(const QString& interfaceLanguage)
{
    if (interfaceLanguage == QLatin1String("en"))
        return QStringLiteral("th");
    if (interfaceLanguage == QLatin1String("ru"))
        return QStringLiteral("-\u0435");
    return QString();
}

QString UserDate(const QString& weekday, const QString& month, const QDate& date, const QString& interfaceLanguage)
{
    return weekday + QStringLiteral(", ") + month + QLatin1Char(' ') + QString::number(date.day()) +
           DaySuffix(interfaceLanguage);
}

} // namespace DateLine
