#pragma once
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTimer;

struct ScheduledNotification {
    int id = 0;
    QString title;
    QString text;
    qint64 delaySeconds = 0;
    qint64 repeatSeconds = 0; // 0 = once
    QString smallIcon;
    QString largeIcon;
    QString data;
    QDateTime due;            // next time it shows

    // Delays below zero count as zero; due is now plus the delay.
    static ScheduledNotification Make(int id, const QString& title, const QString& text, qint64 delaySeconds,
                                      const QString& smallIcon, const QString& largeIcon, const QString& data,
                                      qint64 repeatSeconds);
};

// Local reminder notifications.
class NotificationService {
public:
    virtual ~NotificationService() = default;
    virtual void Initialize() = 0;
    virtual void Schedule(const QString& title, const QString& text, qint64 delaySeconds, const QString& smallIcon,
                          const QString& largeIcon, const QString& data) = 0;
    virtual void ScheduleRepeating(const QString& title, const QString& text, qint64 delaySeconds,
                                   const QString& smallIcon, const QString& largeIcon, const QString& data,
                                   qint64 repeatSeconds) = 0;
    virtual void CancelAll() = 0;
    virtual QList<ScheduledNotification> Scheduled() const = 0;
};


// Desktop: timers while the app runs; a due notification shows on the freedesktop notification
// service over D-Bus. Without a session bus or the service (or in a build without Qt D-Bus) it
// logs once and goes on.
class DesktopNotificationService : public QObject, public NotificationService {
    Q_OBJECT
public:
    using Presenter = std::function<void(const ScheduledNotification&)>;

    // presenter: shows one notification; by default the D-Bus call.
    explicit DesktopNotificationService(Presenter presenter = {}, QObject* parent = nullptr);
    ~DesktopNotificationService() override;

    void Initialize() override;
    void Schedule(const QString& title, const QString& text, qint64 delaySeconds, const QString& smallIcon,
                  const QString& largeIcon, const QString& data) override;
    void ScheduleRepeating(const QString& title, const QString& text, qint64 delaySeconds, const QString& smallIcon,
                           const QString& largeIcon, const QString& data, qint64 repeatSeconds) override;
    void CancelAll() override;
    QList<ScheduledNotification> Scheduled() const override;

    // Test hook: one second of delay lasts this many milliseconds (1000 = real time).
    void SetMillisecondsPerSecond(int ms) { msPerSecond_ = ms; }

    // While held, Initialize only notes that it was asked; releasing runs the noted check of the
    // session bus (a blocking round trip, kept out of the splash's first frame).
    void HoldBusCheck(bool held);

signals:
    void shown(const QString& title, const QString& text);

private:
    void Add(ScheduledNotification notification);
    void Fire(int id);
    void ShowOverDBus(const ScheduledNotification& notification);
    void CheckBus();

    Presenter presenter_;
    QHash<int, ScheduledNotification> scheduled_;
    QHash<int, QTimer*> timers_;
    int nextId_ = 1;
    int msPerSecond_ = 1000;
    bool loggedMissingBus_ = false;
    bool busCheckHeld_ = false;
    bool busCheckAsked_ = false;
};
