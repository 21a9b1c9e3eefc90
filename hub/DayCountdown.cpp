/*
 * Turns the time left until the application's next day into a text and decides when the repeating
 * check ends.
 */
#include "DayCountdown.h"

#include "Player.h"

#include <algorithm>

CountdownTick DayCountdown::Tick(const QDateTime& now, bool panelActive)
{
    CountdownTick tick;
    const QDateTime boundary = Player::GetApplicationTomorrow();
    const qint64 left = std::max<qint64>(now.secsTo(boundary), 0);
    tick.time = QStringLiteral("%1:%2")
                    .arg((left / 3600) % 24, 2, 10, QLatin1Char('0'))
                    .arg((left / 60) % 60, 2, 10, QLatin1Char('0'));
    if (!running_ || !panelActive) {
        running_ = false;
        tick.stop = true;
        return tick;
    }
    if (now >= boundary) {
        running_ = false;
        tick.stop = true;
        // Restart() can set the countdown running again after the boundary has passed; remembering
        // that boundary keeps the next tick from requesting a second load.
        if (loadStartedFor_ != boundary) {
            loadStartedFor_ = boundary;
            tick.startDailyLoad = true;
        }
    }
    return tick;
}
