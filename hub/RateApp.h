#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// When the rate-the-app question comes and when it may come again ("rate_it_remind_time").
namespace RateApp {
// At a drawing of the exercise list: once a stored time has passed; with none stored (or one
// that does not read), from the second finished exercise of the day on.
bool ShouldAsk(int exercisesDone, const QDateTime& now);
// Showing the question pushes the next one a year ahead before the learner answers.
void AskShown(const QDateTime& now);
// "24hours", "3days", "1week", "1month" (a calendar month: 31 January gives the last day of
// February); none for any other choice.
std::optional<QDateTime> RemindAgainTime(const QString& time, const QDateTime& now);
// Stores the chosen time; false, and nothing stored, for an unknown choice (the popup stays).
bool RemindAgain(const QString& time, const QDateTime& now);
} // namespace RateApp
