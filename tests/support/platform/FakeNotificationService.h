/*
 * Holds scheduled notifications in memory and counts the set-up and cancel calls for tests to
 * read. Delays never run out here, so entries stay listed until CancelAll.
 */
#pragma once
#include "platform/Notifications.h"

#include <QList>

// Test double: keeps what was scheduled; nothing ever shows.
class FakeNotificationService : public NotificationService {
public:
    void Initialize() override { ++initializations_; }
    void Schedule(const QString& title, const QString& text, qint64 delaySeconds, const QString& smallIcon,
                  const QString& largeIcon, const QString& data) override;
    void ScheduleRepeating(const QString& title, const QString& text, qint64 delaySeconds, const QString& smallIcon,
                           const QString& largeIcon, const QString& data, qint64 repeatSeconds) override;
    // Leaves nextId_ alone, so ids are not reused: after two schedules and a cancel, the next
    // entry gets 3.
    void CancelAll() override { scheduled_.clear(); ++cancels_; }
    QList<ScheduledNotification> Scheduled() const override { return scheduled_; }
    int Initializations() const { return initializations_; }
    int Cancels() const { return cancels_; }

private:
    QList<ScheduledNotification> scheduled_;
    int nextId_ = 1;
    int initializations_ = 0;
    int cancels_ = 0;
};
