// The progress panel, the progress test and its history drawn offscreen in a small harness, by
// day and at night; screenshots in the build folder.
#include "../lesson/LessonFixture.h"

#include "ProgressController.h"
#include "ProgressTestController.h"
#include "TestHistoryController.h"
#include "Theme.h"
#include "TimeFormat.h"
#include "../startup/SceneCanvas.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(rewardsPlugin)
Q_IMPORT_QML_PLUGIN(hubPlugin)

class ProgressSceneTest : public LessonFixture {
    Q_OBJECT

    std::unique_ptr<SceneCanvas> scene;
    ProgressController* progress = nullptr;
    PremiumTestHistoryController* history = nullptr;
    PremiumTestController* test = nullptr;

    bool Start(bool night)
    {
        QQuickItem* item = scene->Load(night,
                                       "import QtQuick\nimport hub\n"
                                       "Item { width: 1080; height: 1920\n"
                                       "  ProgressPanel { id: progress; premiumTestHistory: history.premiumTestHistory }\n"
                                       "  TestHistoryPanel { id: history; premiumTest: test.premiumTest }\n"
                                       "  ProgressTestScreen { id: test; premiumTestHistory: history.premiumTestHistory }\n"
                                       "}",
                                       QUrl(QStringLiteral("qrc:/progresstest/canvas.qml")));
        if (!item)
            return false;
        progress = scene->Object<ProgressController>();
        history = scene->Object<PremiumTestHistoryController>();
        test = scene->Object<PremiumTestController>();
        return progress && history && test;
    }

    QQuickItem* Find(const QString& name) const { return scene->Find(name); }
    static int CountIn(QQuickItem* item, const QString& prefix)
    {
        int n = item && item->objectName().startsWith(prefix) ? 1 : 0;
        if (item)
            for (QQuickItem* child : item->childItems())
                n += CountIn(child, prefix);
        return n;
    }
    static bool Shown(const QQuickItem* item) { return SceneCanvas::Shown(item); }
    void Shot(const QString& name, bool night) { scene->Shot(name, night); }
    // Scrolls the named Flickable so that its content from y on is in view.
    void ScrollTo(const QString& flickable, qreal y)
    {
        QQuickItem* f = Find(flickable);
        QVERIFY(f);
        f->setProperty("contentY", y);
        QTest::qWait(50);
    }

    // A learner with ten words, some statistics and a first launch ten days ago.
    void Learner()
    {
        UseVocabulary(30, [](int) { return QStringLiteral("A1"); });
        Vocabulary::ResetForTests();
        Player::profile = Profile();
        for (int id = 0; id < 10; ++id) {
            LessonWord w(id);
            w.r = id;
            Player::profile.userWords.list.push_back(w);
        }
        Player::profile.totalRepeats = 2100;
        Player::profile.xp = 3450;
        Player::profile.streak = 4;
        const int days[] = {40, 0, 125, 60, 180, 95, 30};
        for (int i = 0; i < 7; ++i) {
            Player::profile.userStats.dailyStats[size_t(i)].repeats = days[i];
            Player::profile.userStats.goalStats[size_t(i)].isGoalDone = days[i] >= 60;
        }
        for (int i = 0; i < 12; ++i)
            Player::profile.userStats.monthlyStats[size_t(i)].repeats = i * 170;
        PremiumTest& scores = Player::profile.gameSettings.premiumTest;
        const float best[] = {2, 0, 3, 4, 0, 1, 4};
        for (int i = 0; i < 7; ++i)
            scores.dailyStats[size_t(i)].highScore = best[i];
        scores.monthlyStats[9].highScore = 3;
        scores.monthlyStats[11].highScore = 4;
        scores.currentScore = 4;
        scores.highScore = 4;
        Player::profile.gameSettings.isExerciseCountdownEnabled = false;
        store.SetString(PrefKeys::GameFirstLaunchDate, TimeFormat::FormatDateTime(now.addDays(-10)));
        Player::SaveProfileDataOnLocal();
    }

private slots:
    void init()
    {
        InitLesson();
        UseInterfaceTexts(QStringLiteral("en"));
        scene = std::make_unique<SceneCanvas>(QStringLiteral(SCREENSHOT_DIR));
    }
    void cleanup()
    {
        scene.reset();
        CleanupLesson();
    }

    void looks_data() { SceneCanvas::DayAndNight(); }

    // The progress panel: the meter, the chart by day and by month, the goal row.
    void progressPanel_data() { looks_data(); }
    void progressPanel()
    {
        QFETCH(bool, night);
        Learner();
        QVERIFY(Start(night));
        progress->Show();
        QTest::qWait(900); // the fade and the needle
        QCOMPARE(Theme::instance()->Night(), night);
        QVERIFY(Shown(Find(QStringLiteral("meterArrow"))));
        QCOMPARE(Find(QStringLiteral("studySpeed"))->property("text").toString(), QStringLiteral("210 a day"));
        QCOMPARE(Find(QStringLiteral("xpAmount"))->property("text").toString(), QStringLiteral("3450"));
        Shot(QStringLiteral("progress"), night);

        ScrollTo(QStringLiteral("scrollRect"), 1000);
        QQuickItem* chart = Find(QStringLiteral("repeatsChart"));
        QCOMPARE(CountIn(chart, QStringLiteral("chartUnit")), 7);
        QCOMPARE(FindItem(chart, QStringLiteral("chartLevel4"))->property("text").toString(), QStringLiteral("200"));
        Shot(QStringLiteral("progress-chart"), night);

        progress->Chart()->SwitchChart(QStringLiteral("monthly"));
        QTest::qWait(50);
        QCOMPARE(CountIn(chart, QStringLiteral("chartUnit")), 12);
        QCOMPARE(FindItem(chart, QStringLiteral("chartLevel4"))->property("text").toString(), QStringLiteral("1900"));
        ScrollTo(QStringLiteral("scrollRect"), 1300); // the end of the panel
        QVERIFY(Shown(Find(QStringLiteral("streak"))));
        QCOMPARE(CountIn(Find(QStringLiteral("dailyGoalList")), QStringLiteral("dailyGoal")), 8); // the row and its 7
        Shot(QStringLiteral("progress-monthly"), night);
    }

    // The history over the panel, then a test: a question, an answered one, the result.
    void progressTest_data() { looks_data(); }
    void progressTest()
    {
        QFETCH(bool, night);
        Learner();
        CachePictures();
        QVERIFY(Start(night));
        progress->Show();
        progress->ShowTestHistory();
        QTest::qWait(400);
        QVERIFY(Shown(Find(QStringLiteral("startTestBtn"))));
        QVERIFY(Shown(Find(QStringLiteral("bigTrophy4"))));
        QVERIFY(Find(QStringLiteral("bigTrophy3")));
        QVERIFY(!Shown(Find(QStringLiteral("bigTrophy3"))));
        Shot(QStringLiteral("history"), night);
        ScrollTo(QStringLiteral("premiumTestHistoryScroll"), 1100);
        QCOMPARE(CountIn(Find(QStringLiteral("testChartView")), QStringLiteral("chartUnit")), 7);
        Shot(QStringLiteral("history-chart"), night);

        test->StartPremiumTest();
        QTest::qWait(700); // the first slide-in
        QVERIFY(!history->IsShown());
        PremiumTestQuestionController* q = nullptr;
        for (PremiumTestQuestionController* c : test->Questions())
            if (c->IsShown())
                q = c;
        QVERIFY(q);
        QVERIFY(Shown(Find(QStringLiteral("answer4"))));
        Shot(QStringLiteral("question"), night);
        q->Choose((q->CorrectSlot() + 1) % 4);
        QTest::qWait(100);
        Shot(QStringLiteral("question-answered"), night);

        const int n = test->SheetSize();
        for (int k = 0; k < n; ++k) {
            PremiumTestQuestionController* shown = nullptr;
            for (PremiumTestQuestionController* c : test->Questions())
                if (c->IsShown() && !c->HasLeft())
                    shown = c;
            QVERIFY(shown);
            shown->Choose(k < 3 ? (shown->CorrectSlot() + 1) % 4 : shown->CorrectSlot());
            shown->NextClicked();
            QTest::qWait(20);
        }
        QTest::qWait(700);
        QVERIFY(Shown(Find(QStringLiteral("premiumTestResult"))));
        QCOMPARE(Find(QStringLiteral("trophyPoints"))->property("text").toString(), QStringLiteral("3.0"));
        Shot(QStringLiteral("result"), night);

        test->Result()->SeeTestHistory();
        QTest::qWait(400);
        QVERIFY(Shown(Find(QStringLiteral("bigTrophy3"))));
        history->Chart()->SwitchChart(QStringLiteral("monthly"));
        ScrollTo(QStringLiteral("premiumTestHistoryScroll"), 1100);
        QCOMPARE(CountIn(Find(QStringLiteral("testChartView")), QStringLiteral("chartUnit")), 12);
        Shot(QStringLiteral("history-monthly"), night);
    }

    // With the exercise countdown on, 3-2-1 drops in before the first question.
    void countdown_data() { looks_data(); }
    void countdown()
    {
        QFETCH(bool, night);
        Learner();
        Player::profile.gameSettings.isExerciseCountdownEnabled = true;
        QVERIFY(Start(night));
        history->Show();
        test->StartPremiumTest();
        QTest::qWait(1200);
        QVERIFY(Shown(Find(QStringLiteral("number1"))));
        QVERIFY(!test->QuestionsWrap()->IsShown());
        Shot(QStringLiteral("countdown"), night);
    }

    // The longest names of the awards and result cards stay inside their columns.
    void longTextsFit_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"ru", "de", "el", "ka"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void longTextsFit()
    {
        QFETCH(QString, language);
        Learner();
        UseInterfaceTexts(language);
        QVERIFY(Start(false));
        progress->Show();
        progress->ShowTestHistory();
        QTest::qWait(400);
        ScrollTo(QStringLiteral("premiumTestHistoryScroll"), 900);
        int captions = 0;
        const std::function<void(QQuickItem*)> check = [&](QQuickItem* item) {
            if (item->objectName() == QLatin1String("trophyCaption") || item->objectName() == QLatin1String("resultTitle")) {
                ++captions;
                QVERIFY2(item->property("contentWidth").toReal() <= item->width() + 0.5,
                         qPrintable(item->property("text").toString()));
            }
            for (QQuickItem* child : item->childItems())
                check(child);
        };
        check(scene->canvas.get());
        QCOMPARE(captions, 5 + 5 + 3); // the history's and the result's awards, the result cards
        Shot(QStringLiteral("history-") + language, false);
        UseInterfaceTexts(QStringLiteral("en"));
    }

    // The test's description, in every language, ends above the award picture under it.
    void descriptionKeepsClearOfTheAward()
    {
        Learner();
        QVERIFY(Start(false));
        progress->Show();
        progress->ShowTestHistory();
        QTest::qWait(400);
        QQuickItem* panel = Find(QStringLiteral("premiumTestHistory"));
        QQuickItem* description = scene->Find(QStringLiteral("description"), panel);
        QQuickItem* award = nullptr;
        for (int k = 0; k <= 5 && !award; ++k)
            if (QQuickItem* trophy = Find(QStringLiteral("bigTrophy%1").arg(k)); Shown(trophy))
                award = trophy;
        QVERIFY(description && award);
        QStringList overlapping;
        for (const QString& language : InterfaceLanguages()) {
            UseInterfaceTexts(language);
            QCoreApplication::processEvents();
            const qreal bottom = description->y() + std::min(description->height(), description->property("contentHeight").toReal());
            if (bottom > award->y() || description->property("contentHeight").toReal() > description->height() + 1)
                overlapping << language;
        }
        UseInterfaceTexts(QStringLiteral("en"));
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QLatin1Char(' '))));
    }

    // A learner without words gets the message, not a hang.
    void testWithoutWords_data() { looks_data(); }
    void testWithoutWords()
    {
        QFETCH(bool, night);
        UseVocabulary(5, [](int) { return QStringLiteral("A1"); });
        Player::profile = Profile();
        QVERIFY(Start(night));
        history->Show();
        test->StartPremiumTest();
        QTest::qWait(100);
        QVERIFY(Shown(Find(QStringLiteral("premiumTestMessage"))));
        QCOMPARE(Find(QStringLiteral("messageText"))->property("text").toString(),
                 Ui::Tr(QStringLiteral("PTEST_NO_QUESTIONS")));
        Shot(QStringLiteral("no-questions"), night);
    }
};

QTEST_MAIN(ProgressSceneTest)
#include "ProgressSceneTest.moc"
