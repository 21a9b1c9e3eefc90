/*
 * Holds reminders in memory and shows each when its time comes, through the presenter if one was
 * given and over D-Bus otherwise. Both scheduling calls build a notification with the next id and
 * hand it to Add, which arms a timer; the timer calls Fire, which waits on, shows, repeats or
 * removes the entry. The notification and its timer sit in two maps under the same id, so they
 * have to be added and removed together. The bus check only logs and does not affect scheduling.
 */
#include "platform/Notifications.h"

#if WORDS_WITH_DBUS
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#endif
#include <QDebug>
#include <QTimer>

#include <QCoreApplication>

#include <algorithm>
#include <limits>
#include <utility>

ScheduledNotification ScheduledNotification::Make(int id, const QString& title, const QString& text,
                                                  qint64 delaySeconds, const QString& smallIcon,
                                                  const QString& largeIcon, const QString& data, qint64 repeat)
{
    ScheduledNotification n;
    n.id = id;
    n.title = title;
    n.text = text;
    // Negative times count as zero: the reminder is due at once, and a repeat of zero means it is
    // shown a single time.
    n.delaySeconds = std::max<qint64>(0, delaySeconds);
    n.repeatSeconds = std::max<qint64>(0, repeat);
    n.smallIcon = smallIcon;
    n.largeIcon = largeIcon;
    n.data = data;
    // The due time is kept as a clock time because one timer run may be shorter than the delay;
    // Fire compares against it.
    n.due = QDateTime::currentDateTime().addSecs(n.delaySeconds);
    return n;
}


DesktopNotificationService::DesktopNotificationService(Presenter presenter, QObject* parent)
    : QObject(parent), presenter_(std::move(presenter))
{
}

DesktopNotificationService::~DesktopNotificationService()
{
    CancelAll();
}

void DesktopNotificationService::Initialize()
{
    // A presenter replaces the bus altogether, so there is nothing to look for.
    if (presenter_)
        return;
    // While the check is held, requests are only remembered; several of them lead to one check on
    // release.
    if (busCheckHeld_) {
        busCheckAsked_ = true;
        return;
    }
    CheckBus();
}

void DesktopNotificationService::HoldBusCheck(bool held)
{
    busCheckHeld_ = held;
    // The exchange clears the request as it reads it, so releasing a second time does not check
    // again.
    if (!held && std::exchange(busCheckAsked_, false))
        CheckBus();
}

void DesktopNotificationService::CheckBus()
{
#if WORDS_WITH_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The interface pointer is tested before use because it is null without a connection.
    const bool available = bus.isConnected() && bus.interface()
        && bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.Notifications")).value();
#else
    const bool available = false;
#endif
    // The flag is shared with ShowOverDBus, so the log gets a single line about missing
    // notifications however many reminders come due.
    if (!available && !loggedMissingBus_) {
        loggedMissingBus_ = true;
        qInfo() << "notifications: no desktop notification service; reminders will not show";
    }
}

void DesktopNotificationService::Schedule(const QString& title, const QString& text, qint64 delaySeconds,
                                          const QString& smallIcon, const QString& largeIcon, const QString& data)
{
    Add(ScheduledNotification::Make(nextId_++, title, text, delaySeconds, smallIcon, largeIcon, data, 0));
}

void DesktopNotificationService::ScheduleRepeating(const QString& title, const QString& text, qint64 delaySeconds,
                                                   const QString& smallIcon, const QString& largeIcon,
                                                   const QString& data, qint64 repeatSeconds)
{
    Add(ScheduledNotification::Make(nextId_++, title, text, delaySeconds, smallIcon, largeIcon, data, repeatSeconds));
}

void DesktopNotificationService::Add(ScheduledNotification notification)
{
    // The id is copied out first because the notification is moved into the map below. The timer
    // captures this id and not the entry, so Fire looks up the current state.
    const int id = notification.id;
    auto* timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, [this, id] { Fire(id); });
    // QTimer takes an int of milliseconds; long delays are clamped and re-armed on firing.
    const qint64 ms = std::min<qint64>(notification.delaySeconds * msPerSecond_, std::numeric_limits<int>::max());
    // Past a minute, accuracy to the second is enough and lets the system group wake-ups.
    timer->setTimerType(ms > 60000 ? Qt::VeryCoarseTimer : Qt::PreciseTimer);
    timer->start(int(ms));
    scheduled_.insert(id, std::move(notification));
    timers_.insert(id, timer);
}

void DesktopNotificationService::Fire(int id)
{
    auto it = scheduled_.find(id);
    if (it == scheduled_.end())
        return;
    QTimer* timer = timers_.value(id);
    const qint64 leftMs = QDateTime::currentDateTime().msecsTo(it->due) * msPerSecond_ / 1000;
    // A timer can end early because of the clamp in Add: 30 days are 2,592,000,000 ms, so it first
    // fires after 2,147,483,647 ms and is started again for the remaining 444,516,353. A second or
    // less counts as due, which leaves room for the rounding of coarse timers. With another
    // msPerSecond_ the wait is scaled while the due time stays in real seconds, so the test does
    // not apply.
    if (leftMs > 1000 && msPerSecond_ == 1000) {
        timer->start(int(std::min<qint64>(leftMs, std::numeric_limits<int>::max())));
        return;
    }
    const ScheduledNotification shown = *it;
    if (presenter_)
        presenter_(shown);
    else
        ShowOverDBus(shown);
    emit this->shown(shown.title, shown.text);

    if (shown.repeatSeconds > 0) {
        // The next time counts from now and not from the previous due time, so repeats missed
        // while the machine slept are not shown in a burst.
        it->due = QDateTime::currentDateTime().addSecs(shown.repeatSeconds);
        timer->start(int(std::min<qint64>(shown.repeatSeconds * msPerSecond_, std::numeric_limits<int>::max())));
    } else {
        scheduled_.erase(it);
        timers_.remove(id);
        // The timer is still delivering the timeout that led here, so it is deleted later, from
        // the event loop.
        timer->deleteLater();
    }
}

void DesktopNotificationService::CancelAll()
{
    for (QTimer* timer : std::as_const(timers_)) {
        timer->stop();
        timer->deleteLater();
    }
    timers_.clear();
    scheduled_.clear();
}

QList<ScheduledNotification> DesktopNotificationService::Scheduled() const
{
    QList<ScheduledNotification> list = scheduled_.values();
    // Ids are handed out in rising order, so this is the order of scheduling, whatever order the
    // map has.
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    return list;
}

void DesktopNotificationService::ShowOverDBus(const ScheduledNotification& notification)
{
#if WORDS_WITH_DBUS
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        if (!loggedMissingBus_) {
            loggedMissingBus_ = true;
            qInfo() << "notifications: no session bus; reminder not shown";
        }
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("/org/freedesktop/Notifications"),
                                                       QStringLiteral("org.freedesktop.Notifications"),
                                                       QStringLiteral("Notify"));
    // The service expects exactly these arguments and types, hence the explicit uint and int: 0
    // asks for a new notification instead of replacing one, the empty list means no buttons, and
    // -1 leaves the display time to the desktop.
    call << QCoreApplication::applicationName() << uint(0) << notification.largeIcon << notification.title
         << notification.text << QStringList() << QVariantMap{{QStringLiteral("category"), QStringLiteral("reminder")}}
         << int(-1);
    // Fire and forget; a missing service answers with an error that nobody waits for.
    bus.call(call, QDBus::NoBlock);
#else
    Q_UNUSED(notification);
    if (!loggedMissingBus_) {
        loggedMissingBus_ = true;
        qInfo() << "notifications: built without D-Bus; reminder not shown";
    }
#endif
}
