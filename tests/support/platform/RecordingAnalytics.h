/*
 * Gathers logged events in call order and keeps the latest collection and timeout settings for
 * tests to read.
 */
#pragma once
#include "platform/Analytics.h"

#include <QList>

// Test double: keeps every event logged while collection is on.
class RecordingAnalytics : public Analytics {
public:
    struct Event {
        QString name;
        QVariantMap params;
    };
    void LogEvent(const QString& name, const QVariantMap& params = {}) override
    {
        // Events logged while collection is off are lost, not held for later; those kept earlier
        // stay.
        if (enabled_)
            events_.append({name, params});
    }
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetSessionTimeout(qint64 seconds) override { sessionTimeout_ = seconds; }
    const QList<Event>& Events() const { return events_; }
    bool CollectionEnabled() const { return enabled_; }
    qint64 SessionTimeout() const { return sessionTimeout_; }

private:
    QList<Event> events_;
    bool enabled_ = true;
    qint64 sessionTimeout_ = 0;
};
