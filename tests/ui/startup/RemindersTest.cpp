// Reminder notifications: the delays of each kind, the switches and the focus changes.
#include "NotificationSchedulerController.h"
#include "Player.h"
#include "StartupFixture.h"
#include "TimeFormat.h"

#include <QtTest>

// Runs NotificationSchedulerController against a fake notification service and a clock that stands
// still, so a planned delay can be turned back into an exact due time. A test sets the clock and
// the profile first, then calls Setup and OnFocusLost, because the reminders are worked out from
// that state when focus goes. OnFocusGained is the other half: it empties the plan and
// reinitializes the audio output. Qt Test runs init and cleanup around each data row, not just
// around each test function.
class RemindersTest : public StartupFixture {
    Q_OBJECT

private slots:
    void init() { InitFixture(); }
    void cleanup() { CleanupFixture(); }

    // ---- reminders ----
    void reminderDelays_data()
    {
        QTest::addColumn<QTime>("left");
        QTest::addColumn<QTime>("exercises");
        QTest::addColumn<QDateTime>("afternoon");
        QTest::addColumn<QDateTime>("weekly");
        const QDate d(2024, 3, 1);
        // The minutes of the leaving time carry over: 09:20 gives 23:20, 12:20 and, seven days on,
        // 18:20.
        QTest::newRow("09:20") << QTime(9, 20) << QTime(23, 20) << QDateTime(d, QTime(12, 20)) << QDateTime(d.addDays(7), QTime(18, 20));
        QTest::newRow("12:30") << QTime(12, 30) << QTime(23, 30) << QDateTime(d, QTime(12, 30)) << QDateTime(d.addDays(7), QTime(18, 30));
        // By 14:45 the 12 o'clock hour has passed, so the afternoon reminder moves to 12:45 the
        // next day; at 12:30 it still counts as today, with a delay of 0.
        QTest::newRow("14:45") << QTime(14, 45) << QTime(23, 45) << QDateTime(d.addDays(1), QTime(12, 45)) << QDateTime(d.addDays(7), QTime(18, 45));
        QTest::newRow("23:40") << QTime(23, 40) << QTime(23, 40) << QDateTime(d.addDays(1), QTime(12, 40)) << QDateTime(d.addDays(7), QTime(18, 40));
    }
    void reminderDelays()
    {
        QFETCH(QTime, left);
        QFETCH(QTime, exercises);
        QFETCH(QDateTime, afternoon);
        QFETCH(QDateTime, weekly);
        SetNow(QDateTime(QDate(2024, 3, 1), left));
        // Has to follow SetNow, because the stored start of the next day is worked out from the
        // clock.
        Player::UpdateApplicationTomorrow();
        Player::profile.gameSettings.hearts = 2;
        Player::SetHeartRefillStartTime(TimeFormat::FormatDateTime(QDateTime(QDate(2024, 3, 1), QTime(9, 0))));
        NotificationSchedulerController scheduler;
        scheduler.Setup();
        scheduler.OnFocusLost();
        QMap<QString, ScheduledNotification> byText;
        for (const auto& n : notifications.Scheduled()) {
            QCOMPARE(n.smallIcon, QStringLiteral("icon_0"));
            QCOMPARE(n.largeIcon, QStringLiteral("icon_1"));
            QCOMPARE(n.data, QStringLiteral("App is opened from Notification"));
            // The daily and weekly reminders share a title, so the key needs a suffix: 0 for a
            // one-off, 1 for a repeat due within 48 hours, 2 for a later one. From 09:20 the daily
            // one is 3 h away and the weekly one 177 h.
            byText.insert(n.title + u'|' + QString::number(n.repeatSeconds > 0 ? (n.delaySeconds > 48 * 3600 ? 2 : 1) : 0), n);
        }
        const auto due = [&](qint64 delay) { return now.addSecs(delay); };
        QCOMPARE(due(byText.value("NTF_NEW_EXERCISE_TITLE|0").delaySeconds).time(), exercises);
        QCOMPARE(due(byText.value("NTF_CONTINUE_PLAY_TITLE_EN|1").delaySeconds), afternoon);
        QCOMPARE(due(byText.value("NTF_CONTINUE_PLAY_TITLE_EN|2").delaySeconds), weekly);
        QCOMPARE(byText.value("NTF_CONTINUE_PLAY_TITLE_EN|1").repeatSeconds, 24 * 3600);
        // Hearts full at 09:00 + 3 x 4 h = 21:00, when that is still ahead.
        if (left < QTime(21, 0))
            QCOMPARE(due(byText.value("NTF_FULL_ENERGY_TITLE|0").delaySeconds), QDateTime(QDate(2024, 3, 1), QTime(21, 0)));
        else
            QVERIFY(!byText.contains("NTF_FULL_ENERGY_TITLE|0"));
    }

    void remindersSwitchesAndFocus()
    {
        NotificationSchedulerController scheduler;
        scheduler.Setup();
        QCOMPARE(notifications.Initializations(), 1);
        scheduler.OnFocusLost();
        // Full hearts (no refill start): three reminders.
        QCOMPARE(notifications.Scheduled().size(), 3);
        scheduler.OnFocusGained();
        QVERIFY(notifications.Scheduled().isEmpty());
        QCOMPARE(audio.Reinitializations(), 1);
        auto& g = Player::profile.gameSettings;
        // With the four switches at 0 a focus loss plans nothing, yet the next focus gain still
        // reinitializes the audio.
        g.full_energy = g.remind_exercises = g.remind_daytime = g.remind_weekly = 0;
        scheduler.OnFocusLost();
        QVERIFY(notifications.Scheduled().isEmpty());
        scheduler.OnFocusGained();
        QCOMPARE(audio.Reinitializations(), 2);
    }
};

QTEST_MAIN(RemindersTest)
#include "RemindersTest.moc"
