// The daily loader of "Game": the daily cycle, its routing and the media download with its
// notices and progress.
#include "Breadcrumbs.h"
#include "LoadWordsController.h"
#include "LocalAssets.h"
#include "NoticeController.h"
#include "Player.h"
#include "PopupController.h"
#include "StartupFixture.h"
#include "TimeFormat.h"
#include "Words.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>

// Runs LoadWordsController in two ways: through Show or LoadWordsByExercises, which check the day
// and then route to home, promo or the exercise list, and through DownloadWords alone, with the
// amounts per level filled in by hand. The fixture supplies vocabulary, HTTP answers, clock, store
// and media folder, and these must be in place before the loader starts. Downloads go on in the
// event loop, so tests start them, wait with QTRY_VERIFY and then compare requests, profile and
// notices. Profile, Words and breadcrumbs are global, so init and cleanup run around every data
// row.
class LoadWordsTest : public StartupFixture {
    Q_OBJECT

private slots:
    void init() { InitFixture(); }
    void cleanup() { CleanupFixture(); }

    // ---- daily cycle ----
    void dailyCycleBranches_data()
    {
        // Also chooses the words seeded: 0 adds none, 10 adds ten still-new words, and 1 is a
        // special case, one owned word that no longer counts as new.
        QTest::addColumn<int>("ownedNew");   // -1 = not a new day
        QTest::addColumn<QStringList>("crumbs");
        QTest::addColumn<bool>("downloads");
        // Every row starts with 4, 10 and ends with 5. A new day adds 11 and 16 to 21, then
        // splits: 12 for a learner without words, 13 for one who has some. After 13 comes 14 when
        // new words are due, or 15 when the quota is used up. Downloads follow 12 and 14.
        QTest::newRow("same day") << -1 << QStringList{"libc 4", "libc 10", "libc 5"} << false;
        QTest::newRow("first run") << 0
            << QStringList{"libc 4", "libc 10", "libc 11", "libc 16", "libc 17", "libc 18", "libc 19", "libc 20", "libc 21", "libc 12", "libc 5"}
            << true;
        QTest::newRow("quota used up") << 10
            << QStringList{"libc 4", "libc 10", "libc 11", "libc 16", "libc 17", "libc 18", "libc 19", "libc 20", "libc 21", "libc 13", "libc 15", "libc 5"}
            << false;
        QTest::newRow("owner, quota due") << 1
            << QStringList{"libc 4", "libc 10", "libc 11", "libc 16", "libc 17", "libc 18", "libc 19", "libc 20", "libc 21", "libc 13", "libc 14", "libc 5"}
            << true;
    }
    void dailyCycleBranches()
    {
        QFETCH(int, ownedNew);
        QFETCH(QStringList, crumbs);
        QFETCH(bool, downloads);
        // Words 0 to 49 are A1 and the rest C2. That leaves more A1 words than the 30 a first run
        // is expected to add, so the vocabulary does not limit the pick.
        UseVocabulary(100, [](int k) { return k < 50 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(100);
        Player::profile.gameSettings.levelData = LevelData();
        Player::profile.gameSettings.levelData.wordAmountA1 = 100;
        Player::profile.gameSettings.levelData.wordAmountA2 = 0;
        Player::profile.gameSettings.levelData.wordAmountB1 = 0;
        Player::profile.streak = 3;
        // A stored boundary one hour ahead of the clock has not been reached yet, so the loader
        // finds the same day and skips the new-day steps.
        if (ownedNew < 0) {
            store.SetString(PrefKeys::ApplicationTomorrow, TimeFormat::FormatDateTime(now.addSecs(3600)));
        } else if (ownedNew == 1) {
            // Word 60 lies in the C2 half, so owning it takes nothing away from the A1 words that
            // can be picked.
            Player::profile.userWords.list.push_back(LessonWord(60)); // owned, not new
            Player::profile.userWords.list.back().n = 0;
        } else {
            for (int k = 0; k < ownedNew; ++k)
                Player::profile.userWords.list.push_back(LessonWord(k)); // still new: quota used
        }
        // With a first launch date set, the loader ends at home; firstRunEndsInPromo sets none and
        // ends at promo.
        Player::SetGameFirstLaunchDate();
        Breadcrumbs::ResetForTests();
        ScreenController home, promo;
        PopupLoadingWordsController popup;
        LoadWordsController loader;
        loader.home = &home;
        loader.promo = &promo;
        loader.popupLoadingWordsController = &popup;
        loader.Show();
        // Keeps the loader's numbered crumbs: mid(5) cuts off "libc ", so "libc 11" gives 11, and
        // numbers from 30 up are dropped.
        QStringList lines;
        for (const QString& l : Breadcrumbs::Lines())
            if (l.startsWith(QStringLiteral("libc ")) && l.mid(5).toInt() < 30)
                lines << l;
        QCOMPARE(lines, crumbs);
        // Read before the event loop gets a turn, so a download that was started is still under
        // way. The QTRY_VERIFY below then lets it finish.
        QCOMPARE(loader.IsDownloading(), downloads);
        if (ownedNew >= 0) {
            // The cycle has moved the boundary to 00:00:01 of the next day, so asking again finds
            // no new day. The streak of 3 drops to 0 here, while the same-day row keeps it.
            QVERIFY(!Words::isNewDay());
            QCOMPARE(Player::GetApplicationTomorrow(), QDateTime(now.date().addDays(1), QTime(0, 0, 1)));
            QCOMPARE(Player::profile.streak, 0);
        } else {
            QCOMPARE(Player::profile.streak, 3);
        }
        QTRY_VERIFY(home.IsShown());
        QVERIFY(!loader.IsShown());
        QVERIFY(!promo.IsShown());
        // After a download the popup still counts as shown: closing it starts a fade, and nothing
        // here calls FadeOutFinished.
        QCOMPARE(popup.IsShown(), downloads);
        if (ownedNew == 0)
            QCOMPARE(int(Player::profile.userWords.list.size()), 30);
    }

    void firstRunEndsInPromo()
    {
        // The same day, so nothing is downloaded and the routing can be checked straight after
        // Show, with no waiting.
        store.SetString(PrefKeys::ApplicationTomorrow, TimeFormat::FormatDateTime(now.addSecs(3600)));
        ScreenController home, promo, exercises;
        LoadWordsController loader;
        loader.home = &home;
        loader.promo = &promo;
        loader.exercises = &exercises;
        loader.Show();
        QVERIFY(promo.IsShown());
        QVERIFY(!home.IsShown());
        QVERIFY(!loader.IsShown());
        // A re-run from the exercise list shows the exercises and keeps the loader.
        loader.LoadWordsByExercises();
        QVERIFY(exercises.IsShown());
        QVERIFY(loader.IsShown());
    }

    // The exercise list was open before midnight, all done; its countdown passes the day
    // boundary and asks the loader to run the new day.
    void reRunFromTheExerciseListAcrossMidnight_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QDateTime>("afterMidnight"); // UTC
        // Berlin is at UTC+1 on this date, so 23:00:05 UTC is 00:00:05 on 2 March, five seconds
        // into the new day.
        QTest::newRow("plain midnight") << QByteArray("Europe/Berlin") << QDate(2024, 3, 1)
                                        << QDateTime(QDate(2024, 3, 1), QTime(23, 0, 5), Qt::UTC);
        // Local midnight does not exist on 8 September: 04:00:05 UTC is already 01:00:05 there, at
        // UTC-3. A day start of 00:00:01 falls into the gap, yet the new day must still be
        // noticed.
        QTest::newRow("clocks jump from 00:00 to 01:00") << QByteArray("America/Santiago") << QDate(2024, 9, 7)
                                                         << QDateTime(QDate(2024, 9, 8), QTime(4, 0, 5), Qt::UTC);
        // At 04:00:05 UTC Havana reads 00:00:05 for the first time, at UTC-4. An hour later the
        // clocks have gone back and it reads 00:00:05 again, at UTC-5, so the second re-run below
        // meets the same wall time and must not start another day.
        QTest::newRow("00:00 to 01:00 comes twice") << QByteArray("America/Havana") << QDate(2024, 11, 2)
                                                    << QDateTime(QDate(2024, 11, 3), QTime(4, 0, 5), Qt::UTC);
    }
    void reRunFromTheExerciseListAcrossMidnight()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QDateTime, afterMidnight);
        // The zone has to be set before the local times below are built, since Qt::LocalTime and
        // toLocalTime convert with the process's zone.
        const auto restoreZone = InTimeZone(zone);
        // A learner whose new-word quota is used up: the new day needs no download.
        UseVocabulary(20, [](int) { return QStringLiteral("A1"); });
        Player::profile.gameSettings.levelData.wordAmountA1 = 100;
        Player::profile.gameSettings.levelData.wordAmountA2 = 0;
        Player::profile.gameSettings.levelData.wordAmountB1 = 0;
        for (int k = 0; k < 10; ++k)
            Player::profile.userWords.list.push_back(LessonWord(k));
        SetNow(QDateTime(day, QTime(10, 0), Qt::LocalTime));
        Player::SetGameFirstLaunchDate();
        Player::UpdateApplicationTomorrow(); // the day's load ran this morning
        // Half a minute before midnight the boundary set in the morning still holds. This shows
        // that the new day found later comes from crossing midnight and not from a boundary
        // already passed.
        SetNow(QDateTime(day, QTime(23, 59, 30), Qt::LocalTime));
        QVERIFY(!Words::isNewDay());

        ScreenController home, promo, exercises;
        LoadWordsController loader;
        loader.home = &home;
        loader.promo = &promo;
        loader.exercises = &exercises;
        SetNow(afterMidnight.toLocalTime());
        QVERIFY(Words::isNewDay());
        Breadcrumbs::ResetForTests();
        loader.LoadWordsByExercises();
        QCOMPARE(Breadcrumbs::Lines().count(QStringLiteral("libc 11")), 1); // the new day, once
        QVERIFY(exercises.IsShown());
        QVERIFY(loader.IsShown());
        QVERIFY(!home.IsShown());
        const QDate newDay = day.addDays(1);
        QCOMPARE(Player::profile.userStats.goalStats.back().date, TimeFormat::FormatDate(newDay));
        // In the Berlin row the day is 1 March, the new day 2 March and the next boundary the
        // start of 3 March. The stored text itself is compared, without turning it back into a
        // local time.
        QCOMPARE(store.GetString(PrefKeys::ApplicationTomorrow, QString()), TimeFormat::FormatDayStart(newDay.addDays(1)));
        QVERIFY(!Words::isNewDay());

        // A second re-run an hour later finds the same day.
        SetNow(afterMidnight.addSecs(3600).toLocalTime());
        loader.LoadWordsByExercises();
        QCOMPARE(Breadcrumbs::Lines().count(QStringLiteral("libc 11")), 1);
        QVERIFY(exercises.IsShown());
    }

    // ---- media download ----
    void mixedVoiceFoldersAndCachedFiles()
    {
        UseVocabulary(10, [](int k) { return k == 5 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(10);
        Player::profile.gameSettings.gameVoice = QStringLiteral("MIXED");
        QVERIFY(LocalAssets::SaveImage(Jpeg(), QStringLiteral("5")));
        QVERIFY(LocalAssets::SaveAudio(Ogg(), QStringLiteral("5-0"), QStringLiteral("GB_MALE")));
        LoadWordsController loader;
        // Filling the list by hand bypasses the daily cycle. One A1 word is wanted and word 5 is
        // the only one, so the pick is certain.
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 1}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        // MIXED needs both voice folders: one picture and 2 * 3 sounds make 7 files. The picture
        // and GB_MALE/5-0 are already cached, which leaves these 5 requests, GB_MALE before
        // GB_FEMALE.
        QCOMPARE(RequestPaths(), (QStringList{"/en/audio/GB_MALE/5.ogg", "/en/audio/GB_MALE/5-1.ogg",
                                              "/en/audio/GB_FEMALE/5.ogg", "/en/audio/GB_FEMALE/5-0.ogg",
                                              "/en/audio/GB_FEMALE/5-1.ogg"}));
        QCOMPARE(http.MaxInFlight(), 1);
        QCOMPARE(int(Player::profile.userWords.list.size()), 1);
        QCOMPARE(Player::profile.userWords.list[0].i, 5);
    }

    void localFileWordsNeedNoRequest()
    {
        // The second function marks the words as having local files. No answers are set up here,
        // as the three words must become owned without a request.
        UseVocabulary(10, [](int k) { return k < 3 ? QStringLiteral("A1") : QStringLiteral("C2"); },
                      [](int) { return 1; });
        LoadWordsController loader;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 3}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        QVERIFY(http.Requests().isEmpty());
        QCOMPARE(int(Player::profile.userWords.list.size()), 3);
    }

    void progressFigures()
    {
        UseVocabulary(20, [](int k) { return k < 12 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(20);
        PopupLoadingWordsController popup;
        QSignalSpy closing(&popup, &PopupController::fadeOut);
        QList<int> figures;
        // Connected before the download starts, otherwise the zeros at the head of the list would
        // be missed.
        connect(&popup, &ProgressPopupController::progressChanged, this, [&](int v) { figures << v; });
        LoadWordsController loader;
        loader.popupLoadingWordsController = &popup;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 12}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        // The step is rounded down first: 100 / 12 gives 8, so the third step reads 24, where 3 *
        // 100 / 12 would give 25. Eleven steps reach 88, and the last figure is set to 100 instead
        // of 12 * 8 = 96.
        QCOMPARE(figures, (QList<int>{0, 0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 100}));
        QCOMPARE(popup.ProgressText(), QStringLiteral("100%"));
        QCOMPARE(closing.size(), 1);
        // The day's exercises were scheduled from the new words and saved.
        QVERIFY(!Words::dailyExercises().exerciseList.empty());
        QCOMPARE(Player::GetDailyExercises().exerciseList.size(), Words::dailyExercises().exerciseList.size());
    }

    void badBodiesCountAsFailedRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        // Real files, long enough that what is left still decodes.
        QFile picture(QStringLiteral(WORDS_REPO_RESOURCES "/Textures/0.jpg"));
        QFile sound(QStringLiteral(WORDS_REPO_RESOURCES "/Audio/GB_MALE/24-1.ogg"));
        QVERIFY(picture.open(QIODevice::ReadOnly));
        QVERIFY(sound.open(QIODevice::ReadOnly));
        const QByteArray jpeg = picture.readAll(), ogg = sound.readAll();
        QTest::newRow("not a picture") << QStringLiteral("/pics/2.jpg") << QByteArray("<html>not found</html>") << 200;
        // Half a file still begins like a real one and arrives with status 200, so neither the
        // status nor the first bytes give it away.
        QTest::newRow("picture cut at 50%") << QStringLiteral("/pics/2.jpg") << jpeg.left(jpeg.size() / 2) << 200;
        QTest::newRow("sound cut at 50%") << QStringLiteral("/en/audio/GB_MALE/2-0.ogg") << ogg.left(ogg.size() / 2) << 200;
        // Unlike a dictionary's save, the daily load needs every file: a 404 fails it too.
        QTest::newRow("picture the server lacks") << QStringLiteral("/pics/2.jpg") << QByteArray() << 404;
        QTest::newRow("sound the server lacks") << QStringLiteral("/en/audio/GB_MALE/2-0.ogg") << QByteArray() << 404;
    }
    void badBodiesCountAsFailedRequests()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        UseVocabulary(10, [](int k) { return k == 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        // Scripted ahead of the good answers from ServeMedia, so the loader meets this one for the
        // path. A status below 400 is delivered as a success with a bad body, 404 as a failure
        // with an error text.
        http.Script(QUrl(Words::domain + path),
                    HttpResult{status < 400, status, body, status < 400 ? QString() : QStringLiteral("Not Found")});
        ServeMedia(10);
        OfflineNoticeController notice;
        LoadWordsController loader;
        loader.offlineNotice = &notice;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 1}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        QVERIFY(notice.IsShown());
        QVERIFY(loader.isOfflineError);
        // The path tells which cache to look in. A bad file must not stay there, because a cached
        // file is not requested again and the word would keep it.
        const bool cached = path.startsWith(QStringLiteral("/pics/"))
            ? LocalAssets::IsImageFileExists(QStringLiteral("2"))
            : LocalAssets::IsAudioFileExists(QStringLiteral("2-0"), QStringLiteral("GB_MALE"));
        QVERIFY(!cached);
        QVERIFY(Player::profile.userWords.list.empty());
    }

    // The cache refuses the voice folder's name: a failed request, not a full device
    // (whose retry could never succeed).
    void refusedMediaNameCountsAsAFailedRequest()
    {
        UseVocabulary(10, [](int k) { return k == 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        // Together with the male voice this makes the folder DE_MALE. The answers below all
        // succeed, so the failure can only arise when a sound is saved.
        Player::profile.gameSettings.gamePronunciation = QStringLiteral("DE");
        http.ScriptOk(QUrl(Words::domain + QStringLiteral("/pics/2.jpg")), Jpeg());
        for (const char* name : {"2", "2-0", "2-1"})
            http.ScriptOk(QUrl(Words::domain + QStringLiteral("/en/audio/DE_MALE/%1.ogg").arg(QLatin1String(name))), Ogg());
        OfflineNoticeController offline;
        NoSpaceNoticeController noSpace;
        LoadWordsController loader;
        loader.offlineNotice = &offline;
        loader.noSpaceNotice = &noSpace;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 1}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        QVERIFY(offline.IsShown());
        QVERIFY(loader.isOfflineError);
        QVERIFY(!noSpace.IsShown());
        QVERIFY(Player::profile.userWords.list.empty());
    }

    void offlineNoticeAndSingleLoopRetry()
    {
        UseVocabulary(10, [](int k) { return k < 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        // Every request fails after 50 ms.
        for (int k = 0; k < 10; ++k) {
            // The delay opens a gap for the taps: the first failure shows the notice after about
            // 50 ms, while the word's three sounds, fetched one by one, need about 150 ms more.
            http.Script(QUrl(Words::domain + QStringLiteral("/pics/%1.jpg").arg(k)), FakeHttpClient::Failure("offline"), 50);
            for (const QString& n : {QString::number(k), QStringLiteral("%1-0").arg(k), QStringLiteral("%1-1").arg(k)})
                http.Script(QUrl(Words::domain + QStringLiteral("/en/audio/GB_MALE/%1.ogg").arg(n)), FakeHttpClient::Failure("offline"), 50);
        }
        ScreenController home, promo;
        OfflineNoticeController notice;
        QSignalSpy slideOut(&notice, &NoticeController::messageSlideOut);
        LoadWordsController loader;
        loader.offlineNotice = &notice;
        loader.home = &home;
        loader.promo = &promo;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 2}};
        loader.DownloadWords();
        QTRY_VERIFY(notice.IsShown());
        QVERIFY(loader.IsDownloading()); // still fetching the rest of the first word
        // Two quick taps: one slide out, one retry, started only once the failed loop has ended.
        notice.RetryInternetConnection();
        notice.RetryInternetConnection();
        QCOMPARE(slideOut.size(), 1);
        notice.SlideFinished();
        QVERIFY(!notice.IsShown());
        QVERIFY(loader.IsDownloading());
        // The slide out has ended and the retry is requested, but the first loop is still running.
        // Starting a second one now would put two loops on the same state and break the limit of
        // one request at a time.
        QCOMPARE(loader.LoopRuns(), 1);
        QTRY_VERIFY(promo.IsShown());
        QCOMPARE(loader.LoopRuns(), 2);
        // The first loop's failures after the tap do not mark the retried download as failed.
        QVERIFY(!loader.isOfflineError);
        QVERIFY(!notice.IsShown());
        QCOMPARE(http.MaxInFlight(), 1);
        // The first loop stopped after its first word: 4 requests; the retry picked nothing.
        QCOMPARE(http.Requests().size(), 4);
        QVERIFY(Player::profile.userWords.list.empty());
    }

    void noSpaceStopsAtOnce()
    {
        UseVocabulary(10, [](int k) { return k < 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(10);
        // The cache folder refuses writes: a plain file stands where its parent folder should be.
        QFile blocker(media->filePath(QStringLiteral("blocker")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        LocalAssets::SetRoot(media->filePath(QStringLiteral("blocker/cache")));
        NoSpaceNoticeController notice;
        LoadWordsController loader;
        loader.noSpaceNotice = &notice;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 2}};
        loader.DownloadWords();
        QTRY_VERIFY(notice.IsShown());
        QTRY_VERIFY(!loader.IsDownloading());
        // Gives a loop that had wrongly gone on the time to send its next request; without this
        // wait the count of 1 would prove little.
        Spin(100);
        QCOMPARE(http.Requests().size(), 1);
        QVERIFY(notice.HasDisableListener());
    }

    // The cache refuses a write; the learner taps the no-space notice. The retry runs the loop
    // again over the quota the stopped run used up: it fetches nothing more, schedules the day
    // from the words added before the refusal and completes the load.
    void noSpaceRetryAfterTap_data()
    {
        QTest::addColumn<QString>("refused"); // a plain file stands in for this folder; "/" = a folder for this file
        QTest::addColumn<bool>("freedBeforeTap");
        QTest::addColumn<QStringList>("requests");
        QTest::addColumn<int>("owned");
        // The full request order for one word: the picture, then three sounds. The rows below cut
        // it at the file whose save is refused, and that file is still listed because it is
        // fetched before it is saved.
        const QStringList word0 = {"/pics/0.jpg", "/en/audio/GB_MALE/0.ogg", "/en/audio/GB_MALE/0-0.ogg",
                                   "/en/audio/GB_MALE/0-1.ogg"};
        QTest::newRow("first picture refused") << "Assets/Resources/Imagesen" << true << QStringList{"/pics/0.jpg"} << 0;
        QTest::newRow("first sound refused") << "Assets/Resources/Audioen/GB_MALE" << true << word0.mid(0, 2) << 0;
        // Word 0 is complete with its 4 requests and becomes owned; the fifth request, the picture
        // of word 1, is the one refused.
        QTest::newRow("second word's picture refused") << "/Assets/Resources/Imagesen/1" << true
                                                       << word0 + QStringList{"/pics/1.jpg"} << 1;
        QTest::newRow("tapped while the cache still refuses") << "Assets/Resources/Imagesen" << false
                                                              << QStringList{"/pics/0.jpg"} << 0;
    }
    void noSpaceRetryAfterTap()
    {
        QFETCH(QString, refused);
        QFETCH(bool, freedBeforeTap);
        QFETCH(QStringList, requests);
        QFETCH(int, owned);
        UseVocabulary(10, [](int k) { return k < 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(10);
        // Without the slash, a plain file takes the folder's name and nothing can be saved below
        // it. With it, a folder takes one file's name, so picture 1 fails while picture 0 beside
        // it is saved. The slash is cut off because QDir::filePath returns an absolute path
        // unchanged, which would lead out of the media folder.
        const bool folderBlocker = refused.startsWith(u'/');
        const QString blocker = media->filePath(folderBlocker ? refused.mid(1) : refused);
        if (folderBlocker) {
            QVERIFY(QDir().mkpath(blocker));
        } else {
            // Creates just the parent folders: the last part of the path must stay free for the
            // file, and QFile::open does not create missing folders.
            QVERIFY(QDir().mkpath(QFileInfo(blocker).path()));
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ScreenController home, promo;
        PopupLoadingWordsController popup;
        QSignalSpy popupClosing(&popup, &PopupController::fadeOut);
        NoSpaceNoticeController notice;
        QSignalSpy slideOut(&notice, &NoticeController::messageSlideOut);
        LoadWordsController loader;
        loader.noSpaceNotice = &notice;
        loader.popupLoadingWordsController = &popup;
        loader.home = &home;
        loader.promo = &promo;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 2}};
        loader.DownloadWords();
        QTRY_VERIFY(notice.IsShown());
        QTRY_VERIFY(!loader.IsDownloading());
        QCOMPARE(RequestPaths(), requests);
        // A refused save leaves the load unfinished: the popup stays up and promo is not reached
        // until the learner taps.
        QVERIFY(popup.IsShown());
        QVERIFY(!promo.IsShown());

        if (freedBeforeTap)
            QVERIFY(folderBlocker ? QDir(blocker).removeRecursively() : QFile::remove(blocker));
        const int clips = audio.PlayedClips().size();
        notice.RetryAction();
        notice.RetryAction();
        QCOMPARE(slideOut.size(), 1);
        // The retry runs from here, not from the tap. Unlike in the offline test, the first loop
        // has already ended, so nothing holds the second one back.
        notice.SlideFinished(); // the slide out ends
        QVERIFY(!notice.IsShown());
        QCOMPARE(audio.PlayedClips().size(), clips + 1); // the tap
        QTRY_VERIFY(promo.IsShown());
        QCOMPARE(loader.LoopRuns(), 2);
        QVERIFY(!notice.IsShown());
        QCOMPARE(popupClosing.size(), 1);
        QCOMPARE(RequestPaths(), requests);
        QCOMPARE(int(Player::profile.userWords.list.size()), owned);
        // Read back from the saved profile, so a word added before the refusal is shown to be
        // stored and not just held in memory.
        QCOMPARE(int(Player::GetProfileDataFromLocal().userWords.list.size()), owned);
        QCOMPARE(Player::GetDailyExercises().exerciseList.size(), Words::dailyExercises().exerciseList.size());
        // With no owned word there is nothing to schedule and the day's list stays empty; the one
        // word of the third row is enough to fill it.
        QCOMPARE(Words::dailyExercises().exerciseList.empty(), owned == 0);
    }
};

QTEST_MAIN(LoadWordsTest)
#include "LoadWordsTest.moc"
