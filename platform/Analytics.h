#pragma once
#include <QString>
#include <QVariantMap>
#include <QDateTime>
#include <QList>

// Analytics events.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void LogEvent(const QString& name, const QVariantMap& params = {}) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetSessionTimeout(qint64 seconds) = 0;
};

// Desktop: one JSON object per line in <data>/analytics.jsonl:
//   {"time":"2024-05-01T10:00:00.000","session":1,"event":"exercise_completed","params":{...}}
// A new session starts when more than the session time-out passed since the last event.
// Collection is on from the start (as on the phone platforms) until switched off.
class AnalyticsLog : public Analytics {
public:
    AnalyticsLog();
    explicit AnalyticsLog(const QString& filePath);

    void LogEvent(const QString& name, const QVariantMap& params = {}) override;
    void SetCollectionEnabled(bool enabled) override { enabled_ = enabled; }
    void SetSessionTimeout(qint64 seconds) override { sessionTimeout_ = seconds; }

    bool CollectionEnabled() const { return enabled_; }
    qint64 SessionTimeout() const { return sessionTimeout_; }
    QString FilePath() const { return path_; }

private:
    QString path_;
    bool enabled_ = true;
    qint64 sessionTimeout_ = 30 * 60;
    int session_ = 0;
    QDateTime lastEvent_;
};
