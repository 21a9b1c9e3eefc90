/*
 * Times the rating question from one stored date: ShouldAsk reads it, while AskShown and
 * RemindAgain overwrite it.
 */
#include "RateApp.h"

#include "Player.h"
#include "TimeFormat.h"

namespace RateApp {

bool ShouldAsk(int exercisesDone, const QDateTime& now)
{
    // The comparison is strict, so a stored time equal to now does not ask yet. While a readable
    // time is stored, the exercise count plays no part.
    if (const auto remind = TimeFormat::ParseDateTime(Player::GetRatePopupTime()))
        return *remind < now;
    return exercisesDone > 1;
}

void AskShown(const QDateTime& now) { Player::UpdateRatePopupTime(now.addYears(1)); }

std::optional<QDateTime> RemindAgainTime(const QString& time, const QDateTime& now)
{
    if (time == QLatin1String("24hours"))
        return now.addDays(1);
    if (time == QLatin1String("3days"))
        return now.addDays(3);
    if (time == QLatin1String("1week"))
        return now.addDays(7);
    if (time == QLatin1String("1month"))
        return now.addMonths(1);
    return std::nullopt;
}

bool RemindAgain(const QString& time, const QDateTime& now)
{
    const auto next = RemindAgainTime(time, now);
    if (!next)
        return false;
    Player::UpdateRatePopupTime(*next);
    return true;
}

} // namespace RateApp
