#pragma once

#include <QDate>
#include <QString>

// The home menu's date line: "<weekday>, <month> <day><suffix>".
namespace DateLine {
// "MISC_DAY_MON".."MISC_DAY_SUN".
QString WeekdayKey(const QDate& date);
// "MISC_MONTH_JANUARY".."MISC_MONTH_DECEMBER", May as "MISC_MONTH_MAY_FULL".
QString MonthKey(const QDate& date);
// "th" after every day in English (1th, 2th, 21th alike), "-е" in Russian, else nothing.
QString DaySuffix(const QString& interfaceLanguage);
// The line from the translated weekday and month names.
QString UserDate(const QString& weekday, const QString& month, const QDate& date, const QString& interfaceLanguage);
} // namespace DateLine
