/*
 * Schedules reminders while the app is out of focus and cancels them when it comes back. Setup
 * lets one object register itself and follow the application state; OnApplicationStateChanged
 * turns state changes into OnFocusGained and OnFocusLost. OnFocusLost reads the profile's switches
 * and gets each first delay in seconds from one of the static delay functions, which depend on
 * their arguments and fixed settings and not on the clock.
 */
#include "NotificationSchedulerController.h"

#include "Hearts.h"
#include "Languages.h"
#include "Player.h"
#include "ScreenController.h"
#include "TimeFormat.h"
#include "Words.h"
#include "platform/AudioOutput.h"
#include "platform/Notifications.h"
#include "platform/Services.h"

#include <QGuiApplication>
#include <QQmlEngine>

bool NotificationSchedulerController::created = false;
namespace {
// Kept in step with `created`: Setup sets both, and the destructor of the registered object clears
// both.
NotificationSchedulerController* g_instance = nullptr;
const QString kSmallIcon = QStringLiteral("icon_0");
const QString kLargeIcon = QStringLiteral("icon_1");
const QString kData = QStringLiteral("App is opened from Notification");
constexpr qint64 kHour = 3600;
constexpr qint64 kDay = 24 * kHour;

QDateTime Midnight(const QDateTime& now) { return QDateTime(now.date(), QTime(0, 0), now.timeSpec()); }
} // namespace

NotificationSchedulerController::NotificationSchedulerController(QObject* parent) : QObject(parent) {}

NotificationSchedulerController::~NotificationSchedulerController()
{
    // A duplicate that removes itself must not clear the registration of the object that stays.
    if (g_instance == this) {
        g_instance = nullptr;
        created = false;
    }
}

void NotificationSchedulerController::Setup()
{
    // A second object deletes itself, deferred because Setup can be running inside that object's
    // own componentComplete. A repeated call on the registered object changes nothing.
    if (created) {
        if (g_instance != this)
            deleteLater();
        return;
    }
    created = true;
    g_instance = this;
    // Together with the new parent below, this keeps the object alive when the scene that created
    // it is unloaded: the QML engine will not collect it, and the application becomes its owner.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    if (parent() && QCoreApplication::instance())
        setParent(QCoreApplication::instance());
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Starts from the real state, so the first change signal is compared with what the app was
        // doing at this point.
        m_lastState = app->applicationState();
        connect(app, &QGuiApplication::applicationStateChanged, this,
                &NotificationSchedulerController::OnApplicationStateChanged);
    }
    if (NotificationService* n = Services::Notifications())
        n->Initialize();
}

void NotificationSchedulerController::ResetForTests()
{
    delete g_instance;
    g_instance = nullptr;
    created = false;
}

void NotificationSchedulerController::OnApplicationStateChanged(Qt::ApplicationState state)
{
    // Only entering or leaving the active state counts. Going from inactive to suspended, for
    // example, does not schedule the reminders a second time.
    const bool wasActive = m_lastState == Qt::ApplicationActive;
    m_lastState = state;
    if (state == Qt::ApplicationActive && !wasActive)
        OnFocusGained();
    else if (state != Qt::ApplicationActive && wasActive)
        OnFocusLost();
}

bool NotificationSchedulerController::IsFullEnergyReminderOn() { return Player::profile.gameSettings.full_energy != 0; }
bool NotificationSchedulerController::IsNewExercisesReminderOn() { return Player::profile.gameSettings.remind_exercises != 0; }
bool NotificationSchedulerController::IsAfternoonReminderOn() { return Player::profile.gameSettings.remind_daytime != 0; }
bool NotificationSchedulerController::IsWeeklyReminderOn() { return Player::profile.gameSettings.remind_weekly != 0; }
bool NotificationSchedulerController::IsMorningReminderOn() { return Player::profile.gameSettings.remind_morning != 0; }
bool NotificationSchedulerController::IsEveningReminderOn() { return Player::profile.gameSettings.remind_evening != 0; }

void NotificationSchedulerController::OnFocusGained()
{
    if (AudioOutput* out = Services::Audio())
        out->Reinitialize();
    if (NotificationService* n = Services::Notifications())
        n->CancelAll();
}

qint64 NotificationSchedulerController::FullEnergyDelay(const QDateTime& now, const QDateTime& refillStart, int hearts)
{
    // The refill ends one period per missing heart after its start. With 2 hearts missing, a
    // period of 600 s and a start 500 s ago, 1200 - 500 leaves 700 s. The result is zero or
    // negative once that moment has come, and OnFocusLost then schedules nothing.
    const QDateTime full = refillStart.addSecs(qint64((Hearts::maxAmount - hearts) * Hearts::heartRefillPeriod));
    return now.secsTo(full);
}

qint64 NotificationSchedulerController::NewExercisesDelay(const QDateTime& now, const QDateTime& boundary)
{
    // A boundary that is not in the future falls back to 23 hours. Otherwise the span is cut to
    // whole hours and then to less than a day: 5 h 40 min gives 5 h (18000 s), and 30 h gives 6 h.
    qint64 span = 23 * kHour;
    if (boundary > now)
        span = now.secsTo(boundary);
    return ((span / kHour) % 24) * kHour;
}

qint64 NotificationSchedulerController::AfternoonDelay(const QDateTime& now)
{
    // 37 hours after midnight is 13:00 tomorrow, and the remainder by 24 brings the delay under a
    // day. At 10:30 the span of 26 h 30 min gives 2 h, so the reminder falls today; at 15:20 the
    // span of 21 h 40 min gives 21 h, which is tomorrow.
    const qint64 span = now.secsTo(Midnight(now).addSecs(37 * kHour));
    return ((span / kHour) % 24) * kHour;
}

qint64 NotificationSchedulerController::WeeklyDelay(const QDateTime& now)
{
    // Aims at 19:00 seven days from today, cut to whole hours but not to a day. At 10:30 the span
    // is 176 h 30 min, which gives 176 h or 633600 s.
    const qint64 span = now.secsTo(Midnight(now).addDays(7).addSecs(19 * kHour));
    return (span / kHour) * kHour;
}

void NotificationSchedulerController::OnFocusLost()
{
    NotificationService* n = Services::Notifications();
    if (!n)
        return;
    const QDateTime now = Words::Now();
    const GameSettings& g = Player::profile.gameSettings;
    if (IsFullEnergyReminderOn() && !Player::GetHeartRefillStartTime().isEmpty()) {
        // A stored time that cannot be parsed yields no value, and the reminder is left out.
        const auto start = TimeFormat::ParseDateTime(Player::GetHeartRefillStartTime());
        // Hearts already full (or the moment past) need no reminder.
        if (start && g.hearts < Hearts::maxAmount) {
            const qint64 delay = FullEnergyDelay(now, *start, g.hearts);
            if (delay > 0)
                n->Schedule(Ui::Tr(QStringLiteral("NTF_FULL_ENERGY_TITLE")), Ui::Tr(QStringLiteral("NTF_FULL_ENERGY_TEXT")),
                            delay, kSmallIcon, kLargeIcon, kData);
        }
    }
    if (IsNewExercisesReminderOn())
        n->Schedule(Ui::Tr(QStringLiteral("NTF_NEW_EXERCISE_TITLE")), Ui::Tr(QStringLiteral("NTF_NEW_EXERCISE_TEXT")),
                    NewExercisesDelay(now, Player::GetApplicationTomorrow()), kSmallIcon, kLargeIcon, kData);
    // The title depends on the language being learned: a code of "en" selects the key ending in
    // _EN.
    const QString continueTitle = QStringLiteral("NTF_CONTINUE_PLAY_TITLE_") + LanguageConfig::learningLanguage.toUpper();
    if (IsAfternoonReminderOn())
        n->ScheduleRepeating(Ui::Tr(continueTitle), Ui::Tr(QStringLiteral("NTF_CONTINUE_PLAY_TEXT")), AfternoonDelay(now),
                             kSmallIcon, kLargeIcon, kData, kDay);
    if (IsWeeklyReminderOn())
        n->ScheduleRepeating(Ui::Tr(continueTitle), Ui::Tr(QStringLiteral("NTF_CONTINUE_PLAY_TEXT")), WeeklyDelay(now),
                             kSmallIcon, kLargeIcon, kData, kDay);
}
