// The splash start: the interface language of the system language, the one-time repair of the
// stored timers, and the one analytics component with its remote-configuration fetch.
#include "AnalyticsController.h"
#include "Player.h"
#include "PreloadController.h"
#include "StartupFixture.h"
#include "SystemLanguage.h"
#include "TimeFormat.h"
#include "Words.h"
#include "platform/CrashReporter.h"
#include "platform/RecordingAnalytics.h"
#include "platform/RemoteConfig.h"
#include "platform/Services.h"

#include <QFile>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QThreadPool>
#include <QtTest>

#include <atomic>
#include <stdexcept>

namespace {

// Checks the work done at the splash start: turning the system language value into an interface
// code, repairing the stored timers once, and setting up a single analytics component that fetches
// the remote configuration. The tests replace process-wide state, namely services, environment
// variables, the static language function and the log handler. That state has to be put back in
// cleanup or by a scope guard. Setup works partly on worker threads, so Settle must run before its
// results are checked and before the objects it uses are released. Log lines reach a test through
// this pointer, which is null outside the test that collects them.
QStringList* g_logLines = nullptr;

// Keeps the app's own log lines (the default category) while installed.
void KeepLogLine(QtMsgType, const QMessageLogContext& context, const QString& line)
{
    // The category can be null and is compared by content through QByteArray, since == on two char
    // pointers would compare addresses. Lines of other categories, such as Qt's own, are left out
    // because the test compares the whole list.
    if (g_logLines && context.category && QByteArray(context.category) == "default")
        g_logLines->append(line);
}

// Timers() answers in this order, and the checks against QStringList(4, ...) rely on there being
// four keys.
const QStringList kTimers = {PrefKeys::RateItRemindTime, PrefKeys::FreeChestRequestTime,
                             PrefKeys::IntervalExerciseAccessTime, PrefKeys::NextFreeHeartTime};

} // namespace

// The services are handed plain pointers to the members below, so these must outlive every
// controller that uses them. Each test gets a new data folder and crash reporter.
class PreloadTest : public StartupFixture {
    Q_OBJECT

    std::function<int()> m_systemLanguage = PreloadController::systemLanguageValue;
    // The folder setting found by init, which cleanup puts back.
    QByteArray m_dataDir;
    // QTemporaryDir removes its folder when destroyed, so each init also clears away the files of
    // the test before.
    std::unique_ptr<QTemporaryDir> m_data;
    std::unique_ptr<CrashReporter> m_crashes;
    RecordingAnalytics m_analytics;
    // Left empty by init; only the tests that fetch create one, each with its own source.
    std::unique_ptr<RemoteConfig> m_remote;

    // Lets the worker-thread dependency check and fetch end and their completions run.
    static void Settle()
    {
        // One round is not enough: the completion of the dependency check runs in processEvents
        // and starts the fetch, which then needs a wait and a round of events of its own.
        for (int round = 0; round < 3; ++round) {
            QThreadPool::globalInstance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }

    // Every timer holds a text, so that the repair's clearing shows.
    void SetTimers(const QString& text)
    {
        for (const QString& key : kTimers)
            store.SetString(key, text);
    }
    QStringList Timers() const
    {
        QStringList out;
        // The fallback tells a timer that was cleared, an empty text, from one whose key was
        // removed, "absent". The repair must do the former.
        for (const QString& key : kTimers)
            out << store.GetString(key, QStringLiteral("absent"));
        return out;
    }

private slots:
    void init()
    {
        InitFixture();
        // Read after InitFixture, so it holds the value that the fixture left in place.
        m_dataDir = qgetenv("WORDS_DATA_DIR");
        m_data = std::make_unique<QTemporaryDir>();
        qputenv("WORDS_DATA_DIR", m_data->path().toUtf8());
        // The expected voices come from the scripted fetch or settings.ini, so a value from the
        // machine's environment must not take part.
        qunsetenv("WORDS_GAME_VOICE");
        m_crashes = std::make_unique<CrashReporter>(m_data->filePath(QStringLiteral("breadcrumbs.log")));
        // A new recorder drops what an earlier test recorded. Collection is switched off so that
        // finding it on later proves that Setup did it.
        m_analytics = RecordingAnalytics();
        m_analytics.SetCollectionEnabled(false);
        Services::SetAnalytics(&m_analytics);
        Services::SetCrashReporter(m_crashes.get());
    }
    void cleanup()
    {
        // The order matters: the component is reset, then the jobs still running are allowed to
        // end while m_remote and m_crashes exist. Those two are released last.
        AnalyticsController::ResetForTests();
        Settle();
        // The function is static, so a value put in by one language row would otherwise stay for
        // the tests after it.
        PreloadController::systemLanguageValue = m_systemLanguage;
        qputenv("WORDS_DATA_DIR", m_dataDir);
        CleanupFixture();
        m_remote.reset();
        m_crashes.reset();
    }

    // ---- interface language of the system language ----
    void systemLanguageCode_data()
    {
        QTest::addColumn<QString>("locale"); // "" = the platform value alone
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("code");
        // By the row names the table runs from 1, Arabic, to 42, Hindi. The values around it, here
        // 0, 43, 44 and -1, must give "en" and not read outside the table.
        QTest::newRow("Afrikaans, before the table") << "af_ZA" << 0 << "en";
        QTest::newRow("Arabic, the table's first") << "ar_EG" << 1 << "ar";
        QTest::newRow("Hindi, the table's last") << "hi_IN" << 42 << "hi";
        QTest::newRow("unrecognised language") << "zu_ZA" << 43 << "en";
        // German and Spanish have values inside the table and still give "en": a recognised
        // language need not have an interface code of its own.
        QTest::newRow("German device") << "de_DE" << 15 << "en";
        QTest::newRow("Spanish device") << "es_ES" << 34 << "en";
        // The codes are the app's own and can differ from the locale's: cs gives "cz", he gives
        // "iw" and both Chinese values, 40 and 41, give "cn".
        QTest::newRow("Czech") << "cs_CZ" << 7 << "cz";
        QTest::newRow("Hebrew") << "he_IL" << 17 << "iw";
        QTest::newRow("Chinese, simplified") << "zh_CN" << 40 << "cn";
        QTest::newRow("Chinese, traditional") << "zh_TW" << 41 << "cn";
        QTest::newRow("Norwegian Nynorsk") << "nn_NO" << 26 << "no";
        QTest::newRow("Croatian") << "hr_HR" << 31 << "en";
        QTest::newRow("negative value") << "" << -1 << "en";
        QTest::newRow("past the table") << "" << 44 << "en";
    }
    void systemLanguageCode()
    {
        QFETCH(QString, locale);
        QFETCH(int, value);
        QFETCH(QString, code);
        if (!locale.isEmpty())
            QCOMPARE(SystemLanguage::Value(QLocale(locale)), value);
        // GetSystemLanguageCode asks this function for the value, so any number can be tried
        // without touching the machine's locale. It is captured by copy because the lambda stays
        // in the static after this function returns.
        PreloadController::systemLanguageValue = [value] { return value; };
        QCOMPARE(PreloadController::GetSystemLanguageCode(), code);
    }

    // ---- the one-time timer repair ----
    void timerRepair_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("start"); // UTC
        QTest::addColumn<QString>("tomorrowText");
        QTest::addColumn<QDateTime>("tomorrow"); // UTC
        QTest::addColumn<QString>("firstLaunchText");
        QTest::addColumn<QString>("today");
        // Month first, then day, hour and minute; the year is 2024 in each row.
        auto utc = [](int mo, int d, int h, int mi) { return QDateTime(QDate(2024, mo, d), QTime(h, mi), Qt::UTC); };
        // Berlin is one hour ahead of UTC on this date, so 09:00 UTC is 10:00 on the clock. Ten
        // days back from 1 March gives 20 February, because 2024 has a 29 February.
        QTest::newRow("plain day") << QByteArray("Europe/Berlin") << utc(3, 1, 9, 0)
                                   << "03/02/2024 10:00:00" << utc(3, 2, 9, 0) << "02/20/2024 10:00:00" << "03/01/2024";
        // Clocks jump from 00:00 to 01:00 on 8 September: 00:30 reads as 01:00.
        QTest::newRow("tomorrow's clock time skipped") << QByteArray("America/Santiago") << utc(9, 7, 4, 30)
                                                       << "09/08/2024 01:00:00" << utc(9, 8, 4, 0)
                                                       << "08/28/2024 00:30:00" << "09/07/2024";
        // 03:30 UTC is 00:30 in Santiago after the change. Ten days back is 8 September, where
        // 00:30 does not exist, so the first-launch text reads 01:00 while tomorrow is an ordinary
        // 00:30.
        QTest::newRow("ten days ago skipped") << QByteArray("America/Santiago") << utc(9, 18, 3, 30)
                                              << "09/19/2024 00:30:00" << utc(9, 19, 3, 30)
                                              << "09/08/2024 01:00:00" << "09/18/2024";
        // 00:00 to 01:00 comes twice on 3 November: its first pass.
        QTest::newRow("tomorrow's clock time comes twice") << QByteArray("America/Havana") << utc(11, 2, 4, 30)
                                                           << "11/03/2024 00:30:00" << utc(11, 3, 4, 30)
                                                           << "10/23/2024 00:30:00" << "11/02/2024";
    }
    void timerRepair()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, start);
        QFETCH(QString, tomorrowText);
        QFETCH(QDateTime, tomorrow);
        QFETCH(QString, firstLaunchText);
        QFETCH(QString, today);
        // The guard must live to the end of the test, because each toLocalTime below has to use
        // this zone.
        const auto restoreZone = InTimeZone(zone);
        // A new learner's second start: the first-launch date was stored at the first.
        SetNow(start.toLocalTime().addDays(-1));
        // Without a stored first-launch date the repair does not run at all. Storing it a day
        // early also makes the change visible: in the plain row it goes from 29 February to 20
        // February.
        Player::SetGameFirstLaunchDate();
        Player::UpdateApplicationTomorrow();
        SetTimers(QStringLiteral("01/01/2024 12:00:00"));
        SetNow(start.toLocalTime());

        PreloadController::ApplyTimePatch();
        QCOMPARE(Timers(), QStringList(4, QString()));
        QCOMPARE(store.GetString(PrefKeys::ApplicationTomorrow, QString()), tomorrowText);
        // QDateTime compares moments, not clock texts, so the UTC value in the table can be
        // checked against what is read back from a local text.
        QCOMPARE(Player::GetApplicationTomorrow(), tomorrow);
        // The repair moves the first launch to ten days before the start, at the same clock time
        // where that time exists.
        QCOMPARE(store.GetString(PrefKeys::GameFirstLaunchDate, QString()), firstLaunchText);
        QCOMPARE(store.GetInt(PrefKeys::ApplyPatchTime, 0), 1);
        // No daily load until the new boundary, no new-word pair today; both saved with the profile.
        QVERIFY(!Words::isNewDay());
        // The boundary belongs to the new day: one second before it is still the old day, and
        // exactly on it the daily load is due.
        SetNow(tomorrow.addSecs(-1).toLocalTime());
        QVERIFY(!Words::isNewDay());
        SetNow(tomorrow.toLocalTime());
        QVERIFY(Words::isNewDay());
        // Back to the moment of the repair, since the new-word check below is about that same day.
        SetNow(start.toLocalTime());
        // The last use is set to one second past midnight of today, such as "03/01/2024 00:00:01",
        // so the new-word pair counts as already used.
        const QString lastUse = today + QStringLiteral(" 00:00:01");
        QCOMPARE(Player::profile.gameSettings.newWords.lastUse, lastUse);
        QVERIFY(!Player::profile.gameSettings.newWords.isUseTime());
        // Read back from the local store, so the checks that follow show what was saved and not
        // just what is in memory.
        const Profile saved = Player::GetProfileDataFromLocal();
        QCOMPARE(saved.gameSettings.newWords.lastUse, lastUse);
        QCOMPARE(saved.userStats.goalStats.back().date, today);
        // The monthly entry drops the day: "03/01/2024" gives "03/" and "2024", so "03/2024".
        QCOMPARE(saved.userStats.monthlyStats.back().date, today.left(3) + today.right(4));

        // Later starts leave everything as it is.
        SetTimers(QStringLiteral("kept"));
        // Two days on, a second repair would write other dates and clear the timers, so unchanged
        // values prove that the stored flag stopped it.
        SetNow(start.toLocalTime().addDays(2));
        PreloadController::ApplyTimePatch();
        QCOMPARE(Timers(), QStringList(4, QStringLiteral("kept")));
        QCOMPARE(store.GetString(PrefKeys::ApplicationTomorrow, QString()), tomorrowText);
        QCOMPARE(store.GetString(PrefKeys::GameFirstLaunchDate, QString()), firstLaunchText);
    }

    void timerRepairDoesNotRun_data()
    {
        QTest::addColumn<bool>("firstLaunchDate");
        QTest::addColumn<int>("flag");
        // The two rows block the repair by one condition each: first the missing date with no
        // flag, then the flag with a date present.
        QTest::newRow("first start, no first-launch date") << false << 0;
        QTest::newRow("already applied") << true << 1;
    }
    void timerRepairDoesNotRun()
    {
        QFETCH(bool, firstLaunchDate);
        QFETCH(int, flag);
        if (firstLaunchDate)
            Player::SetGameFirstLaunchDate();
        // A flag of 0 is not written, so the key stays missing as on a first start; the GetInt
        // check below then gets its fallback of 0.
        if (flag)
            store.SetInt(PrefKeys::ApplyPatchTime, flag);
        Player::UpdateApplicationTomorrow();
        SetTimers(QStringLiteral("kept"));
        // Kept for comparison instead of fixed texts, because this test does not set the clock and
        // the stored dates depend on it.
        const QString tomorrowText = store.GetString(PrefKeys::ApplicationTomorrow, QString());
        const QString firstLaunchText = Player::GetGameFirstLaunchDate();
        PreloadController::ApplyTimePatch();
        QCOMPARE(Timers(), QStringList(4, QStringLiteral("kept")));
        QCOMPARE(store.GetString(PrefKeys::ApplicationTomorrow, QString()), tomorrowText);
        QCOMPARE(Player::GetGameFirstLaunchDate(), firstLaunchText);
        QCOMPARE(store.GetInt(PrefKeys::ApplyPatchTime, 0), flag);
        QCOMPARE(Player::profile.gameSettings.newWords.lastUse, QString());
        // Not running also means not saving: the repair writes the profile, so its key must still
        // be missing.
        QVERIFY(!store.HasKey(PrefKeys::Profile));
    }

    // ---- the analytics component ----
    // The component of the splash scene stays when its scene goes; the copy met on a later
    // scene removes itself without a check or a fetch of its own.
    void oneAnalyticsComponentForTheRun()
    {
        // Raised on a worker thread, hence atomic. The lambda holds it by reference, so the fetch
        // must have ended before this test returns; Settle below sees to that.
        std::atomic<int> fetches = 0;
        m_remote = std::make_unique<RemoteConfig>([&fetches] {
            ++fetches;
            return QHash<QString, QString>{{QStringLiteral("game_voice"), QStringLiteral("FEMALE")}};
        });
        Services::SetRemoteConfig(m_remote.get());
        auto* splash = new QObject;
        QPointer<AnalyticsController> first = new AnalyticsController(splash);
        QSignalSpy fetched(first.data(), &AnalyticsController::fetchCompleted);
        first->Setup();
        QCOMPARE(AnalyticsController::instance, first.data());
        // Deleting a QObject deletes its children, so the component can only survive if Setup took
        // it out of its parent.
        delete splash;
        QVERIFY(first);

        QObject game;
        QPointer<AnalyticsController> second = new AnalyticsController(&game);
        second->Setup();
        QCOMPARE(AnalyticsController::instance, first.data());
        // The copy goes through the event loop, so the test waits for it instead of checking at
        // once.
        QTRY_VERIFY(!second);
        // Gives a second fetch, if one had been started by mistake, the time to show up in the
        // counts below.
        Settle();
        QVERIFY(first);
        QCOMPARE(AnalyticsController::instance, first.data());
        QCOMPARE(fetched.size(), 1);
        QCOMPARE(fetches.load(), 1);
        QCOMPARE(m_remote->GetString(QStringLiteral("game_voice")), QStringLiteral("FEMALE"));
    }

    void analyticsFetch_data()
    {
        QTest::addColumn<bool>("debug");
        QTest::addColumn<bool>("dataFolderWritable");
        QTest::addColumn<QString>("storedVoice"); // in settings.ini; null = no settings file
        QTest::addColumn<bool>("fetchFails");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("voice");
        QTest::addColumn<QStringList>("lines");
        // The lines of a debug run whose services are available, in the order they are logged;
        // each such row adds the outcome of its fetch.
        const QStringList ready = {"Fetching data...", "Analytics is ready"};
        const int success = int(RemoteConfig::FetchStatus::Success);
        QTest::newRow("game_voice fetched") << true << true << "FEMALE" << false << success << "FEMALE"
                                            << ready + QStringList{"Fetch completed successfully!"};
        // settings.ini holds FEMALE here too, yet the voice stays empty, since this row's source
        // throws and nothing is taken over.
        QTest::newRow("fetch failed") << true << true << "FEMALE" << true << int(RemoteConfig::FetchStatus::Failure)
                                      << "" << ready + QStringList{"Fetch encountered an error.",
                                                                   "Fetch failed for unknown reason"};
        // Having no settings file is not an error: the fetch succeeds and the voice is just empty.
        QTest::newRow("nothing to fetch") << true << true << QString() << false << success << ""
                                          << ready + QStringList{"Fetch completed successfully!"};
        // The debug flag affects the log alone: the fetch still runs and the voice still arrives.
        QTest::newRow("release build logs nothing") << false << true << "FEMALE" << false << success << "FEMALE"
                                                    << QStringList();
        // Without its data folder the component stops before the fetch, so the status stays
        // NoFetchYet and a single line names the reason.
        QTest::newRow("services unavailable") << true << false << "FEMALE" << false
                                              << int(RemoteConfig::FetchStatus::NoFetchYet) << ""
                                              << QStringList{"Could not resolve all platform service dependencies: "
                                                             "DataFolderNotWritable"};
    }
    void analyticsFetch()
    {
        QFETCH(bool, debug);
        QFETCH(bool, dataFolderWritable);
        QFETCH(QString, storedVoice);
        QFETCH(bool, fetchFails);
        QFETCH(int, status);
        QFETCH(QString, voice);
        QFETCH(QStringList, lines);
        if (!storedVoice.isNull()) {
            // QSettings writes its file at the latest when it is destroyed, so the end of this
            // block puts the voice on disk before the fetch reads it.
            QSettings settings(m_data->filePath(QStringLiteral("settings.ini")), QSettings::IniFormat);
            settings.setValue(QStringLiteral("game_voice"), storedVoice);
        }
        if (!dataFolderWritable) {
            // A plain file where the data folder's parent should be.
            QFile blocker(m_data->filePath(QStringLiteral("blocker")));
            // No folder can be made beneath a plain file, so blocker/data fails for every user,
            // even one whom folder permissions do not hold back.
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            qputenv("WORDS_DATA_DIR", m_data->filePath(QStringLiteral("blocker/data")).toUtf8());
        }
        if (fetchFails)
            m_remote = std::make_unique<RemoteConfig>([]() -> QHash<QString, QString> {
                // The fetch has to turn this exception into the status Failure and the two error
                // lines, and not let it escape from its worker.
                throw std::runtime_error("no connection");
            });
        else
            m_remote = std::make_unique<RemoteConfig>(); // the desktop service: settings.ini
        Services::SetRemoteConfig(m_remote.get());

        QStringList logged;
        g_logLines = &logged;
        const QtMessageHandler previous = qInstallMessageHandler(KeepLogLine);
        // A failed QCOMPARE returns from the function at once, so the handler is put back by a
        // guard. It is declared after logged and therefore runs before that list is destroyed.
        const auto restoreLog = qScopeGuard([previous] {
            qInstallMessageHandler(previous);
            g_logLines = nullptr;
        });
        auto* analytics = new AnalyticsController();
        // Set before Setup, which is already logging when it fetches.
        analytics->isDebugBuild = debug;
        QSignalSpy ready(analytics, &AnalyticsController::servicesReady);
        QSignalSpy fetched(analytics, &AnalyticsController::fetchCompleted);
        analytics->Setup();
        // Needed for the rows that expect nothing as well: a count of 0 only means something once
        // all the work has ended.
        Settle();

        QCOMPARE(logged, lines);
        QCOMPARE(analytics->IsServicesReady(), dataFolderWritable);
        QCOMPARE(ready.size(), dataFolderWritable ? 1 : 0);
        QCOMPARE(fetched.size(), dataFolderWritable ? 1 : 0);
        QCOMPARE(analytics->servicesApp, dataFolderWritable ? m_remote.get() : nullptr);
        // One condition decides all of these: with the services ready, collection, the 30 * 60 =
        // 1800 timeout and crash reporting are all set; otherwise they stay as init left them, the
        // timeout at 0.
        QCOMPARE(m_analytics.CollectionEnabled(), dataFolderWritable);
        QCOMPARE(m_analytics.SessionTimeout(), dataFolderWritable ? 30 * 60 : 0);
        QCOMPARE(m_crashes->ReportsUncaughtExceptionsAsFatal(), dataFolderWritable);
        QCOMPARE(int(m_remote->LastFetchInfo().status), status);
        QCOMPARE(m_remote->GetString(QStringLiteral("game_voice")), voice);
    }
};

QTEST_MAIN(PreloadTest)
#include "PreloadTest.moc"
