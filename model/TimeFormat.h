#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// Stored times: local time, invariant (C locale) texts.
namespace TimeFormat {
inline constexpr const char* kDateTime = "MM/dd/yyyy HH:mm:ss";
inline constexpr const char* kDate = "MM/dd/yyyy";
inline constexpr const char* kMonth = "MM/yyyy";

QString FormatDateTime(const QDateTime& t);  // "MM/dd/yyyy HH:mm:ss"
QString FormatDayStart(const QDate& d);      // "MM/dd/yyyy 00:00:01"
QString FormatDate(const QDate& d);          // "MM/dd/yyyy"
QString FormatMonth(const QDate& d);         // "MM/yyyy"

// The instant a local date and clock time name. Where the clocks are set back and the
// time comes twice, its first pass; where they jump over it (a daylight-saving gap, at
// midnight in some zones), the first valid moment after it.
QDateTime LocalDateTime(const QDate& date, const QTime& time);

// Parses "MM/dd/yyyy HH:mm:ss" as local time, moved daysLater calendar days on, resolved
// as LocalDateTime does. None for "" and for any text that does not parse; readers treat
// such a stored text as unset.
std::optional<QDateTime> ParseDateTime(const QString& text, int daysLater = 0);
} // namespace TimeFormat
