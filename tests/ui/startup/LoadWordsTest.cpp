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

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

class LoadWordsTest : public StartupFixture {
    Q_OBJECT

private slots:
    void init() { InitFixture(); }
    void cleanup() { CleanupFixture(); }

    // ---- daily cycle ----
    void dailyCycleBranches_data()
    {
        QTest::addColumn<int>("ownedNew");   // -1 = not a new day
        QTest::addColumn<QStringList>("crumbs");
        QTest::addColumn<bool>("downloads");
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
        UseVocabulary(100, [](int k) { return k < 50 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(100);
        Player::profile.gameSettings.levelData = LevelData();
        Player::profile.gameSettings.levelData.wordAmountA1 = 100;
        Player::profile.gameSettings.levelData.wordAmountA2 = 0;
        Player::profile.gameSettings.levelData.wordAmountB1 = 0;
        Player::profile.streak = 3;
        if (ownedNew < 0) {
            store.SetString(PrefKeys::ApplicationTomorrow, TimeFormat::FormatDateTime(now.addSecs(3600)));
        } else if (ownedNew == 1) {
            Player::profile.userWords.list.push_back(LessonWord(60)); // owned, not new
            Player::profile.userWords.list.back().n = 0;
        } else {
            for (int k = 0; k < ownedNew; ++k)
                Player::profile.userWords.list.push_back(LessonWord(k)); // still new: quota used
        }
        Player::SetGameFirstLaunchDate();
        Breadcrumbs::ResetForTests();
        ScreenController home, promo;
        PopupLoadingWordsController popup;
        LoadWordsController loader;
        loader.home = &home;
        loader.promo = &promo;
        loader.popupLoadingWordsController = &popup;
        loader.Show();
        QStringList lines;
        for (const QString& l : Breadcrumbs::Lines())
            if (l.startsWith(QStringLiteral("libc ")) && l.mid(5).toInt() < 30)
                lines << l;
        QCOMPARE(lines, crumbs);
        QCOMPARE(loader.IsDownloading(), downloads);
        if (ownedNew >= 0) {
            QVERIFY(!Words::isNewDay());
            QCOMPARE(Player::GetApplicationTomorrow(), QDateTime(now.date().addDays(1), QTime(0, 0, 1)));
            QCOMPARE(Player::profile.streak, 0);
        } else {
            QCOMPARE(Player::profile.streak, 3);
        }
        QTRY_VERIFY(home.IsShown());
        QVERIFY(!loader.IsShown());
        QVERIFY(!promo.IsShown());
        QCOMPARE(popup.IsShown(), downloads);
        if (ownedNew == 0)
            QCOMPARE(int(Player::profile.userWords.list.size()), 30);
    }

    void firstRunEndsInPromo()
    {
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

    // ---- media download ----
    void mixedVoiceFoldersAndCachedFiles()
    {
        UseVocabulary(10, [](int k) { return k == 5 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        ServeMedia(10);
        Player::profile.gameSettings.gameVoice = QStringLiteral("MIXED");
        QVERIFY(LocalAssets::SaveImage(Jpeg(), QStringLiteral("5")));
        QVERIFY(LocalAssets::SaveAudio(Ogg(), QStringLiteral("5-0"), QStringLiteral("GB_MALE")));
        LoadWordsController loader;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 1}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        QCOMPARE(RequestPaths(), (QStringList{"/en/audio/GB_MALE/5.ogg", "/en/audio/GB_MALE/5-1.ogg",
                                              "/en/audio/GB_FEMALE/5.ogg", "/en/audio/GB_FEMALE/5-0.ogg",
                                              "/en/audio/GB_FEMALE/5-1.ogg"}));
        QCOMPARE(http.MaxInFlight(), 1);
        QCOMPARE(int(Player::profile.userWords.list.size()), 1);
        QCOMPARE(Player::profile.userWords.list[0].i, 5);
    }

    void localFileWordsNeedNoRequest()
    {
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
        connect(&popup, &ProgressPopupController::progressChanged, this, [&](int v) { figures << v; });
        LoadWordsController loader;
        loader.popupLoadingWordsController = &popup;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 12}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        QCOMPARE(figures, (QList<int>{0, 0, 8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 100}));
        QCOMPARE(popup.ProgressText(), QStringLiteral("100%"));
        QCOMPARE(closing.size(), 1);
        // The day's exercises were scheduled from the new words and saved.
        QVERIFY(!Words::dailyExercises().exerciseList.empty());
        QCOMPARE(Player::GetDailyExercises().exerciseList.size(), Words::dailyExercises().exerciseList.size());
    }

    void badBodiesCountAsFailedRequests()
    {
        UseVocabulary(10, [](int k) { return k == 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        http.ScriptOk(QUrl(Words::domain + QStringLiteral("/pics/2.jpg")), "<html>not found</html>");
        ServeMedia(10);
        OfflineNoticeController notice;
        LoadWordsController loader;
        loader.offlineNotice = &notice;
        loader.newWordDownloadListByLvl = {{QStringLiteral("A1"), 1}};
        loader.DownloadWords();
        QTRY_VERIFY(!loader.IsDownloading());
        QVERIFY(notice.IsShown());
        QVERIFY(loader.isOfflineError);
        QVERIFY(!LocalAssets::IsImageFileExists(QStringLiteral("2")));
        QVERIFY(Player::profile.userWords.list.empty());
    }

    void offlineNoticeAndSingleLoopRetry()
    {
        UseVocabulary(10, [](int k) { return k < 2 ? QStringLiteral("A1") : QStringLiteral("C2"); });
        // Every request fails after 50 ms.
        for (int k = 0; k < 10; ++k) {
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
        Spin(100);
        QCOMPARE(http.Requests().size(), 1);
        QVERIFY(notice.HasDisableListener());
    }
};

QTEST_MAIN(LoadWordsTest)
#include "LoadWordsTest.moc"
