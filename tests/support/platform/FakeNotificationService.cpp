/*
 * Turns both scheduling calls into records in one list, numbered by one shared counter, so ids
 * rise in call order across single and repeating notifications.
 */
#include "platform/FakeNotificationService.h"

void FakeNotificationService::Schedule(const QString& title, const QString& text, qint64 delaySeconds,
                                       const QString& smallIcon, const QString& largeIcon, const QString& data)
{
    // Passes 0 where ScheduleRepeating passes its interval, which marks the entry as not
    // repeating.
    scheduled_.append(ScheduledNotification::Make(nextId_++, title, text, delaySeconds, smallIcon, largeIcon, data, 0));
}

void FakeNotificationService::ScheduleRepeating(const QString& title, const QString& text, qint64 delaySeconds,
                                                const QString& smallIcon, const QString& largeIcon,
                                                const QString& data, qint64 repeatSeconds)
{
    scheduled_.append(ScheduledNotification::Make(nextId_++, title, text, delaySeconds, smallIcon, largeIcon, data, repeatSeconds));
}
