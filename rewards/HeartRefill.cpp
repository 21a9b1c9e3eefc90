/*
 * Turns the time since a stored start into hearts, and into the hint for the next one. The stored
 * start is the only timer: it is cleared at full hearts, set when a period begins and moved on by
 * whole periods when hearts are given.
 */
#include "HeartRefill.h"

#include "Hearts.h"
#include "Player.h"
#include "TimeFormat.h"

#include <cmath>

namespace HeartRefill {

int FillFreeHearts(const QDateTime& now)
{
    int& hearts = Player::profile.gameSettings.hearts;
    if (hearts >= Hearts::maxAmount) {
        // Without this, time spent at full hearts would count towards the next missing heart.
        Player::SetHeartRefillStartTime(QString());
        return 0;
    }
    const auto start = TimeFormat::ParseDateTime(Player::GetHeartRefillStartTime());
    if (!start) {
        Player::SetHeartRefillStartTime(TimeFormat::FormatDateTime(now));
        return 0;
    }
    const double elapsed = start->msecsTo(now) / 1000.0;
    // Also covers a clock set back before the start, where elapsed is negative.
    if (elapsed < Hearts::heartRefillPeriod)
        return 0;
    // With 2 hearts after 9 hours, 32400 / 14400 = 2.25 gives k = 2. Three are missing, so hearts
    // become 4 and the start moves 8 hours, keeping the ninth hour for the next heart.
    const int k = static_cast<int>(std::floor(static_cast<float>(elapsed) / static_cast<float>(Hearts::heartRefillPeriod)));
    const int missing = Hearts::maxAmount - hearts;
    if (k < missing) {
        hearts += k;
        Player::SaveProfileDataOnLocal();
        const qint64 carried = static_cast<qint64>(k) * static_cast<qint64>(Hearts::heartRefillPeriod) * 1000;
        Player::SetHeartRefillStartTime(TimeFormat::FormatDateTime(start->addMSecs(carried)));
        return k;
    }
    hearts = Hearts::maxAmount;
    Player::SaveProfileDataOnLocal();
    Player::SetHeartRefillStartTime(QString());
    // The hearts really added, not the periods passed: 4 hearts after 12 hours gives k = 3 but
    // returns 1.
    return missing;
}

QString NextHeartHintKey(const QDateTime& now)
{
    const auto start = TimeFormat::ParseDateTime(Player::GetHeartRefillStartTime());
    if (!start)
        return QString();
    const double elapsed = start->msecsTo(now) / 1000.0;
    const float rest = static_cast<float>(Hearts::heartRefillPeriod - elapsed);
    // One hour into a period leaves 10800 seconds, so 3; a minute later it is still 3, since part
    // hours round up.
    const int hours = static_cast<int>(std::ceil(rest / 3600.0f));
    switch (hours) {
    case 1:
        return QStringLiteral("IN_1_HOUR");
    case 2:
        return QStringLiteral("IN_2_HOUR");
    case 3:
        return QStringLiteral("IN_3_HOUR");
    default:
        return QStringLiteral("IN_4_HOUR");
    }
}

} // namespace HeartRefill
