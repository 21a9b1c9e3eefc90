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

// Parses "MM/dd/yyyy HH:mm:ss" as local time. None for "" and for any text that
// does not parse; readers treat such a stored text as unset.
std::optional<QDateTime> ParseDateTime(const QString& text);
} // namespace TimeFormat
