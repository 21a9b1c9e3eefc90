#include "platform/Analytics.h"
#include "platform/AppPaths.h"
#include "platform/AppSettings.h"
#include "platform/CrashReporter.h"
#include "platform/Localization.h"
#include "platform/NightMode.h"
#include "platform/FakeNotificationService.h"
#include "platform/Notifications.h"
#include "platform/QmlRegistration.h"
#include "platform/RemoteConfig.h"
#include "platform/ResourceImages.h"
#include "platform/RewardedAds.h"
#include "platform/ScriptedAds.h"
#include "platform/Services.h"
#include "TestMain.h"

#include "model/Breadcrumbs.h"
#include "model/BuiltInResources.h"
#include "Theme.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <gtest/gtest.h>

#include <atomic>

using namespace std::chrono_literals;

// The ui module is linked statically, so its plugin has to be named here; otherwise "import ui" in
// the inline QML below could not be resolved.
Q_IMPORT_QML_PLUGIN(uiPlugin)

namespace {
// A file that cannot be opened gives an empty list, so the caller's size check reports it. Empty
// strings are dropped because a closing newline yields one: "a\nb\n" splits into "a", "b" and "",
// and two lines come back. Blank lines inside a file therefore go unnoticed as well.
QStringList ReadLines(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    lines.removeAll(QString());
    return lines;
}

// The fixture texts, compiled into qm/ beside this test.
QString FixtureQmFolder()
{
    // Relative to the executable and not to the working directory, so the test can be started from
    // anywhere. It needs a live QCoreApplication and must not be called from a static initializer.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/qm");
}
} // namespace

// ---- localization ----

TEST(Localization, NamedParametersAndMissingKeys)
{
    QTemporaryDir data;
    // The choice file does not exist yet in the fresh folder, so the first check covers the
    // language used when nothing was stored.
    Localization texts(FixtureQmFolder(), data.filePath(QStringLiteral("language.ini")));
    EXPECT_EQ(texts.Language(), QStringLiteral("en"));
    EXPECT_EQ(texts.Text(QStringLiteral("NTF_NEW_EXERCISE_TITLE")), QStringLiteral("New exercises are ready"));
    // Parameters are matched by name and numbers are turned into text: 12 goes to total_left and
    // 100 to total, whatever their order in the sentence.
    EXPECT_EQ(texts.Text(QStringLiteral("LEVEL_SPLIT"), {{"total_left", 12}, {"total", 100}}),
              QStringLiteral("12 words left of 100"));
    // An unknown key comes back unchanged, so a missing text is visible on screen instead of
    // leaving a blank.
    EXPECT_EQ(texts.Text(QStringLiteral("NO_SUCH_KEY")), QStringLiteral("NO_SUCH_KEY"));
}

// The last case pins down that filling is a single pass: {a} becomes the text "{b}", which is not
// searched again, and only the {b} of the original text becomes "B", giving "{b}B". Replacing one
// name after the other could give "BB". Unknown names and braces that hold spaces or nothing stay
// as they are.
TEST(Localization, FillReplacesOnlyKnownNames)
{
    const struct {
        const char* text;
        QVariantMap params;
        const char* out;
    } cases[] = {
        {"{a} and {a}", {{"a", "x"}}, "x and x"},
        {"{a} {b}", {{"a", 1}}, "1 {b}"},
        {"{ a } {}", {{"a", 1}}, "{ a } {}"},
        {"no params", {{"a", 1}}, "no params"},
        {"{a}{b}", {{"a", "{b}"}, {"b", "B"}}, "{b}B"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::Fill(QString::fromUtf8(c.text), c.params), QString::fromUtf8(c.out)) << c.text;
}

TEST(Localization, SwitchingLanguageChangesTextsSignalsAndIsRemembered)
{
    QTemporaryDir data;
    const QString choice = data.filePath(QStringLiteral("language.ini"));
    {
        // The scope ends this instance before a second one opens the same file, so the language
        // found afterwards comes from disk and not from a living object.
        Localization texts(FixtureQmFolder(), choice);
        // The spy has to be connected before the switch, or the signal would be missed.
        QSignalSpy changed(&texts, &Localization::languageChanged);
        ASSERT_TRUE(texts.SetLanguage(QStringLiteral("de")));
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(texts.Language(), QStringLiteral("de"));
        EXPECT_EQ(texts.Text(QStringLiteral("NTF_NEW_EXERCISE_TITLE")), QStringLiteral("Neue Übungen sind da"));
        // The German text uses total_left twice, so 3 must appear in both places, with 9 between
        // them.
        EXPECT_EQ(texts.Text(QStringLiteral("LEVEL_SPLIT"), {{"total_left", 3}, {"total", 9}}),
                  QStringLiteral("Noch 3 von 9 Wörtern, 3!"));
        // Qt's own id lookup sees the installed translator too.
        EXPECT_EQ(qtTrId("NTF_NEW_EXERCISE_TITLE"), QStringLiteral("Neue Übungen sind da"));

        // A language without a .qm file: keys show as they are.
        ASSERT_TRUE(texts.SetLanguage(QStringLiteral("ja")));
        // "ja" is an accepted code even though its texts are absent, and the previous German texts
        // must not show through.
        EXPECT_EQ(texts.Text(QStringLiteral("NTF_NEW_EXERCISE_TITLE")), QStringLiteral("NTF_NEW_EXERCISE_TITLE"));
        // A code outside the known list is refused, and the current language stays in force.
        EXPECT_FALSE(texts.SetLanguage(QStringLiteral("xx")));
        EXPECT_EQ(texts.Language(), QStringLiteral("ja"));
        // Ends on a language that is neither the initial "en" nor the "ja" tried in between, so
        // only a stored last choice can explain the result below.
        ASSERT_TRUE(texts.SetLanguage(QStringLiteral("de")));
    }
    // The choice is stored apart from the learner's store, and comes back.
    Localization again(FixtureQmFolder(), choice);
    EXPECT_EQ(again.Language(), QStringLiteral("de"));
    EXPECT_EQ(again.Text(QStringLiteral("NTF_NEW_EXERCISE_TITLE")), QStringLiteral("Neue Übungen sind da"));
    // Fixes the length of the language list; adding or removing a language means changing this
    // number too.
    EXPECT_EQ(Localization::LanguageCodes().size(), 38);
}

TEST(Localization, QmlBindingsFollowTheLanguage)
{
    QTemporaryDir data;
    Localization texts(FixtureQmFolder(), data.filePath(QStringLiteral("language.ini")));
    // The registry is given a pointer to a local, so it is set before the component is created and
    // reset before the test returns.
    Services::SetTexts(&texts);
    QQmlEngine engine;
    RegisterPlatformQml(&engine);
    QQmlComponent component(&engine);
    // Each binding reads Localization.language first and discards it through the comma operator.
    // That read makes the binding depend on the property; a call to text() alone would give the
    // engine no property to watch, and the titles would keep their old language.
    component.setData(R"(import QtQuick
import Words.Platform
Item {
    property string title: Localization.language, Localization.text("NTF_NEW_EXERCISE_TITLE")
    property string split: Localization.language, Localization.text("LEVEL_SPLIT", {"total_left": 1, "total": 2})
})", QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    EXPECT_EQ(item->property("title").toString(), QStringLiteral("New exercises are ready"));
    // No spinning is needed afterwards: the change signal re-evaluates the bindings before
    // SetLanguage returns.
    texts.SetLanguage(QStringLiteral("de"));
    EXPECT_EQ(item->property("title").toString(), QStringLiteral("Neue Übungen sind da"));
    EXPECT_EQ(item->property("split").toString(), QStringLiteral("Noch 1 von 2 Wörtern, 1!"));
    // The item goes first, so no binding is alive when the registered texts are withdrawn.
    item.reset();
    Services::Reset();
}

// ---- notifications ----

TEST(Notifications, FakeListsWhatWasScheduled)
{
    // The fake only records requests: nothing is shown and no delay runs, so the list can be
    // compared at once.
    FakeNotificationService fake;
    fake.Initialize();
    fake.Schedule("Hearts", "Full", 3600, "icon_0", "icon_1", "App is opened from Notification");
    fake.ScheduleRepeating("Come back", "Play", 7200, "icon_0", "icon_1", "App is opened from Notification", 86400);
    const auto list = fake.Scheduled();
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].title, QStringLiteral("Hearts"));
    EXPECT_EQ(list[0].delaySeconds, 3600);
    // A repeat of 0 marks a one-time notification.
    EXPECT_EQ(list[0].repeatSeconds, 0);
    EXPECT_EQ(list[1].repeatSeconds, 86400);
    EXPECT_EQ(list[1].smallIcon, QStringLiteral("icon_0"));
    EXPECT_EQ(list[1].largeIcon, QStringLiteral("icon_1"));
    EXPECT_EQ(list[1].data, QStringLiteral("App is opened from Notification"));
    fake.CancelAll();
    EXPECT_TRUE(fake.Scheduled().isEmpty());
    // Checked after CancelAll on purpose: clearing the list must not reset the count of Initialize
    // calls.
    EXPECT_EQ(fake.Initializations(), 1);
}

// Waits for the second "daily", due at about 40 ms; "once" is due at 20 ms, so it must have been
// shown by then. "daily" comes first although it was scheduled second, because the delay decides
// and not the order of the calls. A one-time entry leaves the list once shown, while a repeating
// one stays until cancelled.
TEST(Notifications, DesktopShowsWhenDueRepeatsAndCancels)
{
    // Declared before the service, and so destroyed after it, because the presenter callback
    // writes to it.
    QStringList shown;
    DesktopNotificationService service([&](const ScheduledNotification& n) { shown << n.title; });
    // One scheduled second lasts 10 ms here: "once" is due after 20 ms, "daily" after 10 ms and
    // then every 30 ms, and "later" only after 10 s, well beyond the 3 s limit of the wait.
    service.SetMillisecondsPerSecond(10);
    service.Initialize();
    service.Schedule("once", "t", 2, "icon_0", "icon_1", "d");
    service.ScheduleRepeating("daily", "t", 1, "icon_0", "icon_1", "d", 3);
    service.Schedule("later", "t", 1000, "icon_0", "icon_1", "d");
    EXPECT_EQ(service.Scheduled().size(), 3);

    ASSERT_TRUE(SpinUntil([&] { return shown.count("daily") >= 2; }, 3000));
    EXPECT_EQ(shown.count("once"), 1);
    EXPECT_EQ(shown.first(), QStringLiteral("daily"));
    QStringList left;
    for (const auto& n : service.Scheduled())
        left << n.title;
    EXPECT_EQ(left, (QStringList{"daily", "later"}));

    service.CancelAll();
    EXPECT_TRUE(service.Scheduled().isEmpty());
    const int count = shown.size();
    // 100 ms spans about three repeat periods of 30 ms, enough for a timer that survived the
    // cancel to show itself.
    SpinFor(100);
    EXPECT_EQ(shown.size(), count);
}

// While the check is held, Initialize logs nothing. Releasing it runs the check at once, and the
// absent bus leaves exactly one line. A second hold and release adds none, because the check is
// not repeated.
TEST(Notifications, HeldBusCheckRunsOnceWhenReleased)
{
    // Before any other test connects: the process keeps its first session-bus connection.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // Built without a presenter callback, which selects the D-Bus one.
    DesktopNotificationService service; // D-Bus presenter, no bus
    CapturedLog log(QtInfoMsg);
    // The hold has to come before Initialize, which would otherwise run the check itself.
    service.HoldBusCheck(true);
    service.Initialize();
    EXPECT_TRUE(log.lines.isEmpty());
    service.HoldBusCheck(false);
    ASSERT_EQ(log.lines.size(), 1);
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("no desktop notification service"))) << log.lines[0].toStdString();
    service.HoldBusCheck(true);
    service.HoldBusCheck(false);
    EXPECT_EQ(log.lines.size(), 1);
}

TEST(Notifications, DesktopWithoutNotificationServiceGoesOn)
{
    DesktopNotificationService service; // D-Bus presenter; no session bus in the test run
    service.SetMillisecondsPerSecond(1);
    service.Initialize();
    service.Schedule("t", "x", 0, "icon_0", "icon_1", "d");
    // The entry must leave the list even though nothing could display it; otherwise an absent
    // service would leave due notifications piling up.
    ASSERT_TRUE(SpinUntil([&] { return service.Scheduled().isEmpty(); }, 2000));
}

// ---- rewarded ads ----

TEST(RewardedAds, ScriptedResultsComeInOrderOnTheNextTurn)
{
    // Two results are pushed for three shows: the first gets false, the second true, and the
    // third, with the script used up, counts as completed.
    ScriptedAds ads;
    ads.Start();
    ads.Push(false);
    ads.Push(true);
    QList<bool> results;
    ads.Show([&](bool completed) { results << completed; });
    EXPECT_TRUE(results.isEmpty()); // never inside Show
    ads.Show([&](bool completed) { results << completed; });
    ads.Show([&](bool completed) { results << completed; });
    ASSERT_TRUE(SpinUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results, (QList<bool>{false, true, true}));
    EXPECT_EQ(ads.Shows(), 3);

    // In manual mode a show stays pending until Complete is called. Complete runs the callback
    // before it returns, so the result is checked without spinning.
    ads.SetManual(true);
    bool got = false;
    ads.Show([&](bool completed) { got = completed; });
    EXPECT_TRUE(ads.Pending());
    ads.Complete(true);
    EXPECT_TRUE(got);
}

// With no card attached to display anything, the ad still claims to be ready, but a show ends as
// not completed. The caller gets its answer and is not left waiting, and no reward is due.
TEST(RewardedAds, SponsorCardWithoutOverlayReportsNotCompleted)
{
    SponsorCardAds ads(1);
    ads.Start();
    EXPECT_TRUE(ads.IsReady());
    // The optional tells "no answer yet" apart from the answer false, which a plain bool could
    // not.
    std::optional<bool> result;
    ads.Show([&](bool completed) { result = completed; });
    ASSERT_TRUE(SpinUntil([&] { return result.has_value(); }));
    EXPECT_FALSE(*result);
}

TEST(RewardedAds, SponsorCardOverlayCompletesOrIsClosedEarly)
{
    // Declared before the card, and so destroyed after it, because the card holds a pointer to it.
    SponsorCardAds ads(1);
    ads.Start();
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral(WORDS_SPONSOR_CARD_QML)));
    std::unique_ptr<QObject> card(component.create());
    ASSERT_TRUE(card) << component.errorString().toStdString();
    // The QML property takes a plain object, so the pointer is cast to QObject* before it is
    // wrapped in the variant.
    card->setProperty("ads", QVariant::fromValue(static_cast<QObject*>(&ads)));

    std::optional<bool> result;
    ads.Show([&](bool completed) { result = completed; });
    // The card opens within Show itself, so this holds before the event loop turns.
    EXPECT_TRUE(card->property("visible").toBool());
    ASSERT_TRUE(SpinUntil([&] { return result.has_value(); }, 3000));
    EXPECT_TRUE(*result);
    EXPECT_FALSE(card->property("visible").toBool());

    // Cleared so that the first show's answer cannot pass for the second one's.
    result.reset();
    ads.Show([&](bool completed) { result = completed; });
    EXPECT_TRUE(ads.IsShowing());
    // An untyped parameter of a QML function is a QVariant, hence the argument type. The call is
    // direct on this thread, so the callback has already run when it returns; false stands for
    // closing before the end.
    QMetaObject::invokeMethod(card.get(), "close", Q_ARG(QVariant, false));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(*result);
    EXPECT_FALSE(ads.IsShowing());
}

// The card, its cover and its texts take the theme's day or night colours.
TEST(RewardedAds, SponsorCardFollowsTheNightLook)
{
    QQmlEngine engine;
    QQmlComponent component(&engine, QUrl(QStringLiteral(WORDS_SPONSOR_CARD_QML)));
    std::unique_ptr<QObject> card(component.create());
    ASSERT_TRUE(card) << component.errorString().toStdString();
    auto* box = card->findChild<QQuickItem*>(QStringLiteral("box"));
    auto* countdown = card->findChild<QQuickItem*>(QStringLiteral("countdownText"));
    ASSERT_TRUE(box && countdown);
    // The theme object is shared by the process, so its look is saved here and restored after the
    // loop. The loop uses only EXPECT checks, so a wrong colour does not skip the restore.
    const bool night = Theme::instance()->Night();
    for (const auto& [isNight, boxColour, countdownColour] :
         {std::tuple{false, "#ffffff", "#5e2eba"}, std::tuple{true, "#303d4d", "#e8d6cb"}}) {
        Theme::instance()->SetNight(isNight);
        // QColor::name() gives lower-case "#rrggbb" without alpha, so the expected colours have to
        // be written that way.
        EXPECT_EQ(box->property("color").value<QColor>().name(), QLatin1String(boxColour)) << isNight;
        EXPECT_EQ(countdown->property("color").value<QColor>().name(), QLatin1String(countdownColour)) << isNight;
    }
    Theme::instance()->SetNight(night);
}

// ---- analytics, crash breadcrumbs ----

TEST(AnalyticsLog, WritesJsonLinesWhileCollectionIsOn)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("analytics.jsonl"));
    AnalyticsLog log(path);
    // Both kept events fall well within this half hour, which is why both carry session 1.
    log.SetSessionTimeout(30 * 60);
    log.LogEvent(QStringLiteral("exercise_completed"), {{"exercise_type", "new_words"}, {"accuracy", 87}});
    log.SetCollectionEnabled(false);
    // An event logged while collection is off is discarded and not held back: turning collection
    // on again brings only "second", so the file has two lines.
    log.LogEvent(QStringLiteral("dropped"));
    log.SetCollectionEnabled(true);
    log.LogEvent(QStringLiteral("second"));
    // Read while the log object is still alive, so an accepted event has to be in the file by the
    // time LogEvent returns.
    const QStringList lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(lines[0].toUtf8()).object();
    EXPECT_EQ(first.value("event").toString(), QStringLiteral("exercise_completed"));
    EXPECT_EQ(first.value("params").toObject().value("accuracy").toInt(), 87);
    EXPECT_EQ(first.value("session").toInt(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(lines[1].toUtf8()).object().value("session").toInt(), 1);
}

// Breadcrumbs reach the file by two routes, the core's static log function and a direct call, and
// both must have the same form: a time stamp, a space, the text.
TEST(CrashReporter, AppendsTimeStampedBreadcrumbsFromTheCore)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("breadcrumbs.log"));
    {
        CrashReporter reporter(path);
        reporter.InstallAsBreadcrumbSink();
        Breadcrumbs::Log(QStringLiteral("libc 1"));
        // The line break must become a space, since the file holds one breadcrumb to a line.
        reporter.AddBreadcrumb(QStringLiteral("libc 10\nsecond line"));
        reporter.SetReportUncaughtExceptionsAsFatal(true);
        EXPECT_TRUE(reporter.ReportsUncaughtExceptionsAsFatal());
    }
    // The destroyed reporter must no longer be the sink: this call may neither crash nor add a
    // third line.
    Breadcrumbs::Log(QStringLiteral("after the reporter is gone"));
    const QStringList lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" libc 1"))) << lines[0].toStdString();
    // The part before the first space must parse as an ISO date with milliseconds, so the stamp
    // itself may not contain a space.
    EXPECT_TRUE(QDateTime::fromString(lines[0].section(' ', 0, 0), Qt::ISODateWithMs).isValid());
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral(" libc 10 second line")));
}

// ---- dependency check, remote configuration ----

TEST(ServicesDependencyCheck, ReportsOnAWorkerThread)
{
    const struct {
        bool writable;
        ServicesDependencyCheck::Status expected;
    } cases[] = {{true, ServicesDependencyCheck::Status::Available},
                 {false, ServicesDependencyCheck::Status::DataFolderNotWritable}};
    for (const auto& c : cases) {
        QTemporaryDir dir;
        QString folder = dir.filePath(QStringLiteral("data"));
        if (!c.writable) {
            // A plain file where the folder should be: nothing can be created below it.
            QFile blocker(folder);
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
            folder += QStringLiteral("/sub");
        }
        // -1 means no answer yet; the wait below relies on real status values being zero or
        // higher. Atomics are needed because the callback runs on another thread.
        std::atomic<int> status{-1};
        std::atomic<bool> onWorker{false};
        QThread* mainThread = QThread::currentThread();
        ServicesDependencyCheck::CheckAndFix(
            [&](ServicesDependencyCheck::Status s) {
                // Stored before the status, because the status ends the wait: in the other order
                // the test could read onWorker too early.
                onWorker = QThread::currentThread() != mainThread;
                status = int(s);
            },
            folder);
        ASSERT_TRUE(SpinUntil([&] { return status.load() >= 0; }));
        EXPECT_EQ(status.load(), int(c.expected));
        EXPECT_TRUE(onWorker.load());
    }
    EXPECT_EQ(ServicesDependencyCheck::StatusName(ServicesDependencyCheck::Status::Available), QStringLiteral("Available"));
}

TEST(RemoteConfig, ValueShowsOnlyAfterActivation)
{
    // The source of the values is a function passed in, so the fetch needs no network.
    RemoteConfig config([] { return QHash<QString, QString>{{QStringLiteral("game_voice"), QStringLiteral("FEMALE")}}; });
    EXPECT_EQ(config.LastFetchInfo().status, RemoteConfig::FetchStatus::NoFetchYet);
    std::atomic<bool> done{false};
    std::atomic<bool> completed{false};
    config.FetchAsync(0s, [&](RemoteConfig::FetchResult r) {
        // The outcome is stored before done, which releases the waiting thread; the other order
        // could let it read an outcome not yet written.
        completed = r.completed;
        done = true;
    });
    ASSERT_TRUE(SpinUntil([&] { return done.load(); }));
    EXPECT_TRUE(completed.load());
    EXPECT_EQ(config.LastFetchInfo().status, RemoteConfig::FetchStatus::Success);
    // A fetched value stays out of sight until it is activated, so settings do not change in the
    // middle of use. Activate returns true when it brings in new values, and so false the second
    // time.
    EXPECT_EQ(config.GetString(QStringLiteral("game_voice")), QString());
    EXPECT_TRUE(config.Activate());
    EXPECT_EQ(config.GetString(QStringLiteral("game_voice")), QStringLiteral("FEMALE"));
    EXPECT_FALSE(config.Activate());
}

TEST(RemoteConfig, FailedFetchIsReportedWithItsReason)
{
    // The exception must not escape the fetch: it has to arrive as a failed result with reason
    // Error, and since nothing was fetched there is nothing to activate.
    RemoteConfig config([]() -> QHash<QString, QString> { throw std::runtime_error("unreadable"); });
    std::atomic<bool> failed{false};
    std::atomic<bool> done{false};
    config.FetchAsync(3600s, [&](RemoteConfig::FetchResult r) {
        failed = r.failed;
        done = true;
    });
    ASSERT_TRUE(SpinUntil([&] { return done.load(); }));
    EXPECT_TRUE(failed.load());
    EXPECT_EQ(config.LastFetchInfo().status, RemoteConfig::FetchStatus::Failure);
    EXPECT_EQ(config.LastFetchInfo().reason, RemoteConfig::FailureReason::Error);
    EXPECT_FALSE(config.Activate());
}

// ---- settings, paths, images ----

// The built-in data: the first candidate folder that holds Resources/, unless the environment
// or the core names the folders.
TEST(BuiltInData, FirstDataFolderWithResourcesUnlessOverridden)
{
    QTemporaryDir home, system;
    QDir().mkpath(home.filePath(QStringLiteral("wordsapp/translations")));      // no Resources/: passed over
    QDir().mkpath(system.filePath(QStringLiteral("wordsapp/Resources")));
    // The environment outlives the test, so all four variables are saved before any is changed.
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME"), savedDirs = qgetenv("XDG_DATA_DIRS");
    const QByteArray savedResources = qgetenv("WORDS_RESOURCES"), savedTexts = qgetenv("WORDS_TRANSLATIONS");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    qputenv("XDG_DATA_DIRS", system.path().toUtf8());
    qunsetenv("WORDS_RESOURCES");
    qunsetenv("WORDS_TRANSLATIONS");
    // Drops a root set by an earlier test, which would take precedence over the folder search.
    BuiltInResources::ResetForTests();

    const QString found = system.filePath(QStringLiteral("wordsapp"));
    // The first candidate lies relative to the executable, so the searches below also depend on
    // there being no Resources folder at that place.
    EXPECT_EQ(AppPaths::BuiltInDataCandidates().value(0),
              QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/wordsapp")));
    EXPECT_EQ(AppPaths::BuiltInDataFolder(), found);
    EXPECT_EQ(AppPaths::ResourcesRoot(), found + QStringLiteral("/Resources"));
    // The texts belong to the folder that was chosen: the translations folder under home is not
    // mixed in, and the path is given although this folder has no such subfolder.
    EXPECT_EQ(AppPaths::TranslationsFolder(), found + QStringLiteral("/translations"));

    // Shows the precedence: a root set by the core beats the search and is used as it is, without
    // a Resources subfolder, and the environment variables then beat the core's root.
    BuiltInResources::SetRoot(home.path());
    EXPECT_EQ(AppPaths::ResourcesRoot(), home.path());
    qputenv("WORDS_RESOURCES", system.path().toUtf8());
    qputenv("WORDS_TRANSLATIONS", home.path().toUtf8());
    EXPECT_EQ(AppPaths::ResourcesRoot(), system.path());
    EXPECT_EQ(AppPaths::TranslationsFolder(), home.path());

    BuiltInResources::ResetForTests();
    for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", savedHome}, std::pair{"XDG_DATA_DIRS", savedDirs},
                                      std::pair{"WORDS_RESOURCES", savedResources},
                                      std::pair{"WORDS_TRANSLATIONS", savedTexts}}) {
        // qgetenv returns an empty array for an unset variable, so a variable that was set but
        // empty also ends up unset.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
}

// Points the application at two fresh temporary folders, one for its data and one for its built-in
// pictures. Both are members, so they exist before SetUp names them in the environment and are
// removed only after TearDown has withdrawn the names.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The subfolder "d" is not created here, so that AppPaths::DataFolder has to create it.
        qputenv("WORDS_DATA_DIR", data.filePath(QStringLiteral("d")).toUtf8());
        qputenv("WORDS_RESOURCES", resources.path().toUtf8());
    }
    void TearDown() override
    {
        // TearDown runs even when a test stopped at an ASSERT, so overrides set inside a test body
        // are cleared here too.
        qunsetenv("WORDS_DATA_DIR");
        qunsetenv("WORDS_RESOURCES");
        qunsetenv("WORDS_SERVER");
        qunsetenv("WORDS_GAME_VOICE");
        NightMode::SetSourceForTests({});
    }
    // Creates the parent folders and a one-byte file: enough for a lookup by name, but not
    // decodable as a picture, which the provider test makes use of.
    void Touch(const QString& relative)
    {
        const QString path = QDir(resources.path()).filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("x");
    }
    QTemporaryDir data;
    QTemporaryDir resources;
};

TEST_F(DataFolderTest, DataFolderIsCreatedAndOverridable)
{
    const QString folder = AppPaths::DataFolder();
    EXPECT_EQ(folder, QDir::cleanPath(data.filePath(QStringLiteral("d"))));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(AppPaths::DataFile(QStringLiteral("prefs.ini")), folder + QStringLiteral("/prefs.ini"));
}

TEST_F(DataFolderTest, SettingsComeFromTheFileWithEnvironmentOverrides)
{
    // Nothing has been written yet, so these are the built-in defaults.
    EXPECT_EQ(AppSettings::ServerBase(), QStringLiteral("https://127.0.0.1:8443/edu"));
    EXPECT_EQ(AppSettings::GameVoice(), QString());
    {
        // QSettings writes its values out at the latest when destroyed, so the scope must close
        // before they are read back.
        QSettings file(AppSettings::FilePath(), QSettings::IniFormat);
        file.setValue("server", "https://words.example/edu");
        file.setValue("game_voice", "FEMALE");
        file.setValue("store_page", "https://store.example/app");
    }
    EXPECT_EQ(AppSettings::ServerBase(), QStringLiteral("https://words.example/edu"));
    EXPECT_EQ(AppSettings::GameVoice(), QStringLiteral("FEMALE"));
    EXPECT_EQ(AppSettings::StorePage(), QStringLiteral("https://store.example/app"));
    // The environment wins over the file, and it is looked up at the time of the call: the same
    // getters change their answer without a restart.
    qputenv("WORDS_SERVER", "https://127.0.0.1:9999/edu");
    qputenv("WORDS_GAME_VOICE", "MALE");
    EXPECT_EQ(AppSettings::ServerBase(), QStringLiteral("https://127.0.0.1:9999/edu"));
    EXPECT_EQ(AppSettings::GameVoice(), QStringLiteral("MALE"));
}

TEST_F(DataFolderTest, ImagesResolveByNameAndExtensionOrder)
{
    // d_loader exists as both SVG and PNG, and the SVG must win. The other two names have a single
    // file each, so the lookup has to move on to the later extensions.
    Touch(QStringLiteral("Images/d_loader.svg"));
    Touch(QStringLiteral("Images/d_loader.png"));
    Touch(QStringLiteral("Images/n_loader.png"));
    Touch(QStringLiteral("Textures/1234.jpg"));
    const QString root = QDir::cleanPath(resources.path());
    const struct {
        const char* name;
        const char* file; // "" = none
    } cases[] = {
        {"Images/d_loader", "Images/d_loader.svg"},
        {"Images/n_loader", "Images/n_loader.png"},
        {"Textures/1234", "Textures/1234.jpg"},
        {"Images/d_missing", ""},
        {"../etc/passwd", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        // A name that climbs out of the root with ".." gives an empty URL, just like a missing or
        // an empty name.
        const QUrl url = ResourceImages::Url(QString::fromLatin1(c.name));
        if (*c.file)
            EXPECT_EQ(url, QUrl::fromLocalFile(root + QLatin1Char('/') + QLatin1String(c.file))) << c.name;
        else
            EXPECT_TRUE(url.isEmpty()) << c.name;
    }
    // The night look is supplied by a function, so the test can switch it without touching the
    // theme. It selects the prefix n_ over d_, and the second argument of Pick over the first.
    NightMode::SetSourceForTests([] { return true; });
    EXPECT_EQ(ResourceImages::ThemedName(QStringLiteral("loader")), QStringLiteral("Images/n_loader"));
    EXPECT_EQ(NightMode::Pick(QStringLiteral("#F7F7FF"), QStringLiteral("#273241")), QStringLiteral("#273241"));
    NightMode::SetSourceForTests([] { return false; });
    EXPECT_EQ(ResourceImages::ThemedName(QStringLiteral("loader")), QStringLiteral("Images/d_loader"));
    EXPECT_EQ(NightMode::Pick(1, 2), 1);
}

TEST(ResourceImagesLoadSize, FollowsFillModeAndPictureKind)
{
    using Fit = ResourceImages::Fit;
    // For a scalable 100x50 picture asked for at 200x200, the side factors are 2 and 4. Aspect
    // takes the smaller and gives 200x100, Crop the larger and gives 400x200, and Stretch takes
    // the request as it is. A requested side of 0 is derived from the other: 300 wide is factor 3,
    // hence 150 high. An original without a size gives no load size.
    const struct {
        QSize original, requested;
        bool scalable;
        Fit fit;
        QSize expected; // invalid: decode at the picture's own size
    } cases[] = {
        {{100, 50}, {200, 200}, true, Fit::Stretch, {200, 200}},
        {{100, 50}, {200, 200}, true, Fit::Aspect, {200, 100}},
        {{100, 50}, {200, 200}, true, Fit::Crop, {400, 200}},
        {{100, 50}, {300, 0}, true, Fit::Stretch, {300, 150}},
        {{100, 50}, {0, 0}, true, Fit::Stretch, {100, 50}},
        {{100, 50}, {0, 0}, false, Fit::Aspect, {}},
        {{100, 50}, {200, 200}, false, Fit::Stretch, {}}, // a bitmap never grows
        {{100, 50}, {50, 50}, false, Fit::Stretch, {50, 25}},
        {{100, 50}, {50, 0}, false, Fit::Aspect, {50, 25}},
        {{100, 50}, {150, 10}, false, Fit::Crop, {150, 75}},
        {{0, 0}, {50, 50}, true, Fit::Stretch, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResourceImages::LoadSize(c.original, c.requested, c.scalable, c.fit), c.expected)
            << c.original.width() << "x" << c.original.height() << " at " << c.requested.width() << "x"
            << c.requested.height() << " fit " << static_cast<int>(c.fit);
    }
    // The fill mode travels as the first part of the image id, which lets the provider choose the
    // decoding size from the id and the requested size alone.
    EXPECT_EQ(ResourceImages::ProviderUrl(QStringLiteral("Images/d_loader"), Fit::Crop),
              QUrl(QStringLiteral("image://resources/crop/Images/d_loader")));
}

namespace {
// A Qt message handler is a plain function pointer that cannot capture anything, so the texts are
// collected in a global.
QStringList g_warnings;
// While installed it takes the place of the normal output: warnings are kept, and messages of
// other types vanish.
void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}
} // namespace

TEST_F(DataFolderTest, ProviderDecodesBuiltInPicturesAtTheirDrawnSize)
{
    const QDir root(resources.path());
    QDir().mkpath(root.filePath(QStringLiteral("Images")));
    QDir().mkpath(root.filePath(QStringLiteral("Textures")));
    {
        // The scope closes the file, which flushes its buffered bytes, before the provider reads
        // it.
        QFile svg(root.filePath(QStringLiteral("Images/d_bar.svg")));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
                  R"(<rect width="50" height="50" fill="#ff0000"/></svg>)");
    }
    QImage photo(40, 20, QImage::Format_RGB32);
    photo.fill(QColor(0, 0, 255));
    ASSERT_TRUE(photo.save(root.filePath(QStringLiteral("Textures/7.png"))));
    Touch(QStringLiteral("Textures/8.jpg")); // not a picture
    Touch(QStringLiteral("Images/d_torn.svg"));

    ResourceImageProvider provider;
    QSize size;
    // An SVG fitted into 200x200 keeps its aspect: 200x100, transparent where nothing is drawn.
    QImage image = provider.requestImage(QStringLiteral("fit/Images/d_bar"), &size, QSize(200, 200));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(200, 100));
    // The size reported back is the picture's own, 100x50, and not that of the decoded image.
    EXPECT_EQ(size, QSize(100, 50));
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    // The red rectangle covers the left half, columns 0 to 99 at this scale, so column 10 is red
    // and column 190 stays transparent.
    EXPECT_EQ(image.pixelColor(10, 50), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(190, 50).alpha(), 0);
    // Stretched, it takes the requested size.
    image = provider.requestImage(QStringLiteral("stretch/Images/d_bar"), &size, QSize(30, 30));
    EXPECT_EQ(image.size(), QSize(30, 30));
    // A picture with no transparent pixel is kept opaque, unless the check is off (the start).
    {
        QFile svg(root.filePath(QStringLiteral("Images/d_wall.svg")));
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                  R"(<rect width="40" height="40" fill="#00ff00"/></svg>)");
    }
    image = provider.requestImage(QStringLiteral("stretch/Images/d_wall"), &size, QSize(40, 40));
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 255, 0));
    // The switch is static and affects every provider, so it is turned on again right after the
    // one request, before any check. With it off the pixels are the same, but the image keeps an
    // alpha format.
    ResourceImageProvider::SetOpacityCheck(false);
    image = provider.requestImage(QStringLiteral("stretch/Images/d_wall"), &size, QSize(40, 40));
    ResourceImageProvider::SetOpacityCheck(true);
    EXPECT_EQ(image.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 255, 0));
    EXPECT_EQ(provider.requestImage(QStringLiteral("fit/Images/d_bar"), &size, QSize(200, 200)).format(),
              QImage::Format_ARGB32_Premultiplied)
        << "a picture with transparent parts keeps its alpha";
    // An opaque PNG shrinks to the drawn size and stays opaque.
    image = provider.requestImage(QStringLiteral("stretch/Textures/7"), &size, QSize(20, 20));
    // Even with "stretch", a 40x20 bitmap asked for at 20x20 is decoded by the smaller factor 0.5,
    // to 20x10; the rest of the stretching is left to the drawing.
    EXPECT_EQ(image.size(), QSize(20, 10));
    EXPECT_EQ(size, QSize(40, 20));
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 0, 255));

    const struct {
        const char* id;
        const char* warning;
    } broken[] = {
        {"fit/Images/d_missing", "no built-in picture Images/d_missing"},
        {"stretch/Textures/8", "Textures/8.jpg does not decode"},
        {"crop/Images/d_torn", "Images/d_torn.svg does not decode"},
        {"stretch/../etc/passwd", "no built-in picture ../etc/passwd"},
    };
    for (const auto& c : broken) {
        g_warnings.clear();
        // Installed around the single request only, so that failure messages of the test itself
        // are not swallowed.
        const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
        // A marker value: a failed request has to leave the caller's size untouched.
        size = QSize(-1, -1);
        image = provider.requestImage(QString::fromLatin1(c.id), &size, QSize(20, 20));
        qInstallMessageHandler(previous);
        EXPECT_TRUE(image.isNull()) << c.id;
        EXPECT_EQ(size, QSize(-1, -1)) << c.id;
        // The decoder may add its own line; ours names the picture once.
        EXPECT_EQ(g_warnings.filter(QLatin1String(c.warning)).size(), 1) << c.id << ": "
                                                                           << g_warnings.join(u'|').toStdString();
    }
}

TEST_F(DataFolderTest, ThemedImageLoadsThroughTheEnginesProvider)
{
    {
        QFile svg(QDir(resources.path()).filePath(QStringLiteral("Images/d_dot.svg")));
        // Creating the QFile opens nothing, so it is enough that the folder exists before open()
        // is called.
        QDir().mkpath(QFileInfo(svg).path());
        ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
        svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
    }
    QQmlEngine engine;
    RegisterPlatformQml(&engine);
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick
import ui
ThemedImage { name: "dot"; width: 40; height: 20; fillMode: Image.PreserveAspectFit })", QUrl());
    std::unique_ptr<QObject> item(component.create());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    // The bare name "dot" gets the folder and the day prefix, and PreserveAspectFit becomes the
    // "fit" part of the id.
    EXPECT_EQ(item->property("source").toUrl(), QUrl(QStringLiteral("image://resources/fit/Images/d_dot")));
    // Ready directly after creation, with no spinning, so the picture has to be loaded
    // synchronously.
    EXPECT_EQ(item->property("status").toInt(), 1); // Image.Ready
    // A 10x10 picture fitted into 40x20 is limited by the height, so it is painted 20 wide and not
    // 40.
    EXPECT_EQ(item->property("paintedWidth").toReal(), 20.0);
}
