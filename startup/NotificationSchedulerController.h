#pragma once

#include <QDateTime>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// Plans the reminder notifications each time the app loses focus and cancels them when it
// regains focus (which also re-opens the audio output). One instance for the run.
class NotificationSchedulerController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT

public:
    explicit NotificationSchedulerController(QObject* parent = nullptr);
    ~NotificationSchedulerController() override;

    static bool created;

    // Becomes the one instance (or removes itself) and initialises the notifications platform.
    void Setup();
    void classBegin() override {}
    void componentComplete() override { Setup(); }

    Q_INVOKABLE void OnFocusGained();
    Q_INVOKABLE void OnFocusLost();

    static bool IsFullEnergyReminderOn();
    static bool IsNewExercisesReminderOn();
    static bool IsAfternoonReminderOn();
    static bool IsWeeklyReminderOn();
    static bool IsMorningReminderOn();
    static bool IsEveningReminderOn();

    // First delays in seconds, from now (exposed for tests).
    static qint64 FullEnergyDelay(const QDateTime& now, const QDateTime& refillStart, int hearts);
    static qint64 NewExercisesDelay(const QDateTime& now, const QDateTime& boundary);
    static qint64 AfternoonDelay(const QDateTime& now);
    static qint64 WeeklyDelay(const QDateTime& now);

    static void ResetForTests();

private:
    void OnApplicationStateChanged(Qt::ApplicationState state);
    Qt::ApplicationState m_lastState = Qt::ApplicationActive;
};
