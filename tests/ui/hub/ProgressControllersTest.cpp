// The progress panel's figures and charts, the progress test from its start to its result, and the
// test's history, through their controllers without QML; on the start-up tests' fixture.
#include "../lesson/LessonFixture.h"

#include "ProgressController.h"
#include "ProgressTestController.h"
#include "TestHistoryController.h"
#include "TimeFormat.h"

#include <QSignalSpy>
#include <QtTest>

class ProgressControllersTest : public LessonFixture {
    Q_OBJECT

    // A learner who owns words 0..n-1 of a vocabulary of `vocabulary` words, with a profile
    // whose statistics windows end today.
    void Learner(int n, int vocabulary = 30)
    {
        UseVocabulary(vocabulary, [](int) { return QStringLiteral("A1"); });
        Vocabulary::ResetForTests();
        Player::profile = Profile();
        for (int id = 0; id < n; ++id)
            Player::profile.userWords.list.push_back(LessonWord(id));
        Player::profile.gameSettings.isExerciseCountdownEnabled = false;
    }

    static QStringList Texts(const QVariantList& list)
    {
        QStringList out;
        for (const QVariant& v : list)
            out << v.toString();
        return out;
    }
    static ChartUnitController* Bar(const QList<QPointer<ChartUnitController>>& bars, int i) { return bars.value(i); }

    // The test screen with its history, started; the questions answered as `wrong` says.
    struct Run {
        PremiumTestController test;
        PremiumTestHistoryController history;
        Run() { test.premiumTestHistory = &history; }
        PremiumTestQuestionController* Shown() const
        {
            for (PremiumTestQuestionController* q : test.Questions())
                if (q->IsShown() && !q->HasLeft())
                    return q;
            return nullptr;
        }
        // Answers the question on screen, right or wrong, and presses Next.
        bool Answer(bool right)
        {
            PremiumTestQuestionController* q = Shown();
            if (!q)
                return false;
            q->Choose(right ? q->CorrectSlot() : (q->CorrectSlot() + 1) % 4);
            q->NextClicked();
            return true;
        }
    };

private slots:
    void init() { InitLesson(); }
    void cleanup() { CleanupLesson(); }

    // ---- the progress panel -----------------------------------------------------------

    void panelShowsTheFiguresOfTheProfile()
    {
        Learner(0);
        Player::profile.totalRepeats = 900;
        Player::profile.xp = 1234;
        Player::profile.streak = 3;
        for (int r : {0, 3, 8, 9, 12})
            Player::profile.userWords.list.push_back([r] { LessonWord w(r); w.r = r; return w; }());
        const int days[] = {0, 10, 73, 0, 100, 5, 0};
        for (int i = 0; i < 7; ++i) {
            Player::profile.userStats.dailyStats[size_t(i)].repeats = days[i];
            Player::profile.userStats.goalStats[size_t(i)].isGoalDone = i % 2 == 1;
        }
        Player::profile.userStats.monthlyStats[11].repeats = 201;
        // First launch 2 days and 1 hour ago: three days begun.
        store.SetString(PrefKeys::GameFirstLaunchDate, TimeFormat::FormatDateTime(now.addSecs(-(49 * 3600))));

        ProgressController progress;
        QSignalSpy needle(progress.Meter(), &MeterController::needleTurn);
        QSignalSpy fade(&progress, &ScreenController::slowNavigation);
        progress.Show();

        QCOMPARE(fade.count(), 1);
        QVERIFY(IsScreenFade(fade.first()));
        QCOMPARE(progress.Meter()->StudySpeed(), 300);
        QCOMPARE(needle.count(), 1);
        QCOMPARE(needle.first().first().toReal(), 0.0); // 300 a day points straight up
        QCOMPARE(progress.Meter()->XpAmount(), 1234);
        QCOMPARE(progress.Meter()->TotalWordsAmount(), 5);
        QCOMPARE(progress.Meter()->MasteredWordsAmount(), 3);

        ChartController* chart = progress.Chart();
        QCOMPARE(chart->Type(), QStringLiteral("daily"));
        QCOMPARE(Texts(chart->Levels()), (QStringList{"25", "50", "75", "100"}));
        QCOMPARE(chart->BarList().size(), 7);
        QCOMPARE(Bar(chart->BarList(), 2)->fill, qreal(0.73f));
        QCOMPARE(Bar(chart->BarList(), 4)->fill, 1.0);
        QCOMPARE(Bar(chart->BarList(), 4)->repeatsTxt, QStringLiteral("100"));
        QCOMPARE(Bar(chart->BarList(), 0)->fill, qreal(0.03f)); // an empty day is a stub
        QCOMPARE(Bar(chart->BarList(), 0)->repeatsTxt, QStringLiteral("0"));
        // 1 March 2024 is a Friday: the first bar is the day six days before, a Saturday.
        QCOMPARE(Bar(chart->BarList(), 0)->unitName, QStringLiteral("MISC_DAY_SAT"));
        QCOMPARE(Bar(chart->BarList(), 6)->unitName, QStringLiteral("MISC_DAY_FRI"));

        chart->SwitchChart(QStringLiteral("monthly"));
        QCOMPARE(chart->BarList().size(), 12);
        QCOMPARE(Texts(chart->Levels()), (QStringList{"75", "150", "225", "300"}));
        QCOMPARE(Bar(chart->BarList(), 11)->unitName, QStringLiteral("MISC_MONTH_MAR"));
        QCOMPARE(Bar(chart->BarList(), 0)->unitName, QStringLiteral("MISC_MONTH_APR"));
        chart->SwitchChart(QStringLiteral("daily"));
        QCOMPARE(chart->BarList().size(), 7);
        QCOMPARE(chart->Bars().size(), 7);

        DailyGoalListController* goals = progress.DailyGoal();
        QCOMPARE(goals->GoalList().size(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(goals->GoalList()[i]->isGoalDone, i % 2 == 1);
        QCOMPARE(goals->GoalList()[0]->dayName, QStringLiteral("MISC_DAY_SAT"));
        QVERIFY(goals->StreakShown());
        QCOMPARE(goals->StreakAmount(), 3);
    }

    void emptyPeriodGivesTheDefaultScaleAndAStreakOfOneHidesTheLine()
    {
        Learner(0);
        Player::profile.streak = 1;
        store.SetString(PrefKeys::GameFirstLaunchDate, TimeFormat::FormatDateTime(now));
        ProgressController progress;
        progress.Show();
        QCOMPARE(Texts(progress.Chart()->Levels()), (QStringList{"75", "150", "225", "300"}));
        for (const auto& bar : progress.Chart()->BarList()) {
            QCOMPARE(bar->fill, qreal(0.03f));
            QCOMPARE(bar->labelY, qreal(0.03f * 530 + 20));
        }
        QVERIFY(!progress.DailyGoal()->StreakShown());
        QCOMPARE(progress.Meter()->StudySpeed(), 0);
        QCOMPARE(progress.Meter()->NeedleAngle(), 140.0);
    }

    // The speed never divides by zero nor goes below zero: the first day, a clock set before the
    // first launch, a first-launch time that does not read.
    void learningSpeedIsGuarded_data()
    {
        QTest::addColumn<QString>("firstLaunch");
        QTest::addColumn<int>("totalRepeats");
        QTest::addColumn<int>("words");
        QTest::addColumn<qreal>("needle");
        const QDateTime t = At(2024, 3, 1, 10, 0, 0);
        QTest::newRow("first launch this very second") << TimeFormat::FormatDateTime(t) << 120 << 120 << qreal(140 - 0.46666667f * 120);
        QTest::newRow("first launch an hour ago") << TimeFormat::FormatDateTime(t.addSecs(-3600)) << 120 << 120 << qreal(140 - 0.46666667f * 120);
        QTest::newRow("clock set before the first launch") << TimeFormat::FormatDateTime(t.addDays(3)) << 120 << 120 << qreal(140 - 0.46666667f * 120);
        QTest::newRow("first launch unreadable") << QStringLiteral("not a date") << 45 << 45 << qreal(140 - 0.46666667f * 45);
        QTest::newRow("ten days, fast learner") << TimeFormat::FormatDateTime(t.addDays(-10)) << 7000 << 700 << qreal(-140);
        QTest::newRow("a half to even") << TimeFormat::FormatDateTime(t.addDays(-4)) << 10 << 2 << qreal(140 - 0.46666667f * 2.5f);
    }
    void learningSpeedIsGuarded()
    {
        QFETCH(QString, firstLaunch);
        QFETCH(int, totalRepeats);
        QFETCH(int, words);
        QFETCH(qreal, needle);
        Learner(0);
        Player::profile.totalRepeats = totalRepeats;
        store.SetString(PrefKeys::GameFirstLaunchDate, firstLaunch);
        ProgressController progress;
        progress.Show();
        QCOMPARE(progress.Meter()->StudySpeed(), words);
        QCOMPARE(float(progress.Meter()->NeedleAngle()), float(needle));
    }

    void tabsLeadToTheirPanels()
    {
        ProgressController progress;
        ScreenController home, exercises, shop;
        progress.homeScene = &home;
        progress.exercisesScene = &exercises;
        progress.shopScene = &shop;
        progress.Show();

        progress.OpenTab(QStringLiteral("Shop"));
        QVERIFY(!progress.IsShown());
        QVERIFY(shop.IsShown());
        QCOMPARE(sound.Count(QStringLiteral("tap")), 1);

        // Its own tab shows it again, which draws it again.
        progress.Show();
        QSignalSpy drawn(progress.Chart(), &ChartController::drawn);
        progress.OpenTab(QStringLiteral("Progress"));
        QVERIFY(progress.IsShown());
        QCOMPARE(drawn.count(), 1);

        // A panel not bound leaves this one as it is.
        progress.OpenTab(QStringLiteral("Dictionaries"));
        QVERIFY(progress.IsShown());
    }

    // ---- the progress test ------------------------------------------------------------

    void sheetHoldsUpToFifteenQualifyingWords_data()
    {
        QTest::addColumn<int>("owned");
        QTest::addColumn<int>("questions");
        QTest::newRow("40 words") << 40 << 15;
        QTest::newRow("6 words") << 6 << 6;
        QTest::newRow("5 words, the fewest") << 5 << 5;
    }
    void sheetHoldsUpToFifteenQualifyingWords()
    {
        QFETCH(int, owned);
        QFETCH(int, questions);
        Learner(owned, 45);
        Run run;
        run.test.StartPremiumTest();
        QVERIFY(run.test.IsShown());
        QCOMPARE(run.test.Message(), QString());
        QCOMPARE(run.test.SheetSize(), questions);
        // Countdown off: the first question is on screen at once, the next one is not yet made.
        PremiumTestQuestionController* first = run.Shown();
        QVERIFY(first);
        QCOMPARE(first->QuestionId(), 1);
        QCOMPARE(first->TotalQuestions(), questions);
        QCOMPARE(run.test.Questions().size(), 1);
        // The four tiles: the tested word at the correct slot, three other words, all different.
        QSet<int> ids;
        for (int k = 0; k < 4; ++k)
            ids.insert(first->Answer(k)->wordId);
        QCOMPARE(ids.size(), 4);
        QCOMPARE(first->Answer(first->CorrectSlot())->wordId, first->testQuestion.WordId);
        QCOMPARE(first->Answer(first->CorrectSlot())->nativeWord,
                 QStringLiteral("tr%1").arg(first->testQuestion.WordId));
        QVERIFY(first->Sentence().contains(QStringLiteral("<b>word%1</b>").arg(first->testQuestion.WordId)));
        first->AnimationInFinished();
        QCOMPARE(run.test.Questions().size(), 2);
    }

    // A sheet that cannot be built says why and makes no question; its button leads back.
    void sheetThatCannotBeBuiltShowsAMessage_data()
    {
        QTest::addColumn<int>("owned");
        QTest::addColumn<bool>("sentencesWithoutTheWord");
        QTest::addColumn<QString>("message");
        QTest::newRow("no words") << 0 << false << "PTEST_NO_QUESTIONS";
        QTest::newRow("no example holds its word") << 8 << true << "PTEST_NO_QUESTIONS";
        QTest::newRow("four words: three others for four wrong pictures") << 4 << false << "PTEST_TOO_FEW_WORDS";
        QTest::newRow("one word") << 1 << false << "PTEST_TOO_FEW_WORDS";
    }
    void sheetThatCannotBeBuiltShowsAMessage()
    {
        QFETCH(int, owned);
        QFETCH(bool, sentencesWithoutTheWord);
        QFETCH(QString, message);
        Learner(owned);
        if (sentencesWithoutTheWord)
            for (VocabularyWord& w : Vocabulary::list())
                w.exp1 = w.alien + QStringLiteral(" opens this, and it ends with ") + w.alien;
        Run run;
        run.history.Show();
        run.test.StartPremiumTest();
        QVERIFY(run.test.IsShown());
        QCOMPARE(run.test.Message(), message);
        QVERIFY(run.test.Questions().isEmpty());
        QVERIFY(!run.test.Countdown()->IsShown());
        QVERIFY(!run.test.QuestionsWrap()->IsShown());

        run.test.CloseMessage();
        QVERIFY(!run.test.IsShown());
        QVERIFY(run.history.IsShown());
        // A new start with enough words clears the message.
        Learner(10);
        run.test.StartPremiumTest();
        QCOMPARE(run.test.Message(), QString());
        QVERIFY(run.Shown());
    }

    // A word with the same English text as the tested one gives no wrong picture: with five owned
    // words, the question on word 3 (whose twin word 4 reads the same) has three others only.
    void wordWithTheSameEnglishTextIsNoWrongPicture()
    {
        Learner(5);
        Vocabulary::list()[4].alien = Vocabulary::list()[3].alien;
        Vocabulary::list()[4].exp1 = QStringLiteral("No test here");
        Run run;
        run.test.StartPremiumTest();
        QCOMPARE(run.test.Message(), QStringLiteral("PTEST_TOO_FEW_WORDS"));
    }

    void countdownRunsBeforeTheFirstQuestionWhenSwitchedOn()
    {
        Learner(10);
        Player::profile.gameSettings.isExerciseCountdownEnabled = true;
        Run run;
        QSignalSpy animation(run.test.Countdown(), &PremiumCountdownController::startAnimation);
        run.test.StartPremiumTest();
        QCOMPARE(animation.count(), 1);
        QVERIFY(run.test.Countdown()->IsShown());
        QVERIFY(!run.Shown());
        run.test.Countdown()->CountdownFinished();
        QVERIFY(!run.test.Countdown()->IsShown());
        QVERIFY(run.Shown());
        // A second finish (an animation's late end) plays nothing more.
        run.test.Countdown()->CountdownFinished();
        QCOMPARE(run.test.Questions().size(), 1);
    }

    // Only the first tap counts; a wrong one marks the right tile too and adds one mistake.
    void firstTapCounts()
    {
        Learner(10);
        Run run;
        run.test.StartPremiumTest();
        PremiumTestQuestionController* q = run.Shown();
        QVERIFY(q);
        QVERIFY(!q->NextClickable());
        const int right = q->CorrectSlot(), wrong = (right + 1) % 4, other = (right + 2) % 4;
        q->Choose(wrong);
        q->Choose(right);
        q->Choose(other);
        QCOMPARE(run.test.run.testData.totalMistakes, 1);
        QCOMPARE(q->Answer(wrong)->Look(), QStringLiteral("wrong"));
        QCOMPARE(q->Answer(right)->Look(), QStringLiteral("right"));
        QCOMPARE(q->Answer(other)->Look(), QString());
        QCOMPARE(sound.Count(QStringLiteral("wrong")), 1);
        QCOMPARE(sound.Count(QStringLiteral("correct")), 0);
        QVERIFY(q->NextClickable());
    }

    // Next moves on once per question screen: a double tap, or the time-out while the screen
    // slides out, is one step.
    void nextFiresOncePerQuestion()
    {
        Learner(10);
        Run run;
        run.test.StartPremiumTest();
        PremiumTestQuestionController* first = run.Shown();
        QVERIFY(first);
        QSignalSpy out(first, &PremiumTestQuestionController::slideOut);

        first->NextClicked(); // not answered yet: nothing
        QCOMPARE(out.count(), 0);
        first->Choose(first->CorrectSlot());
        first->NextClicked();
        first->NextClicked();
        first->Tick(61); // the time-out during the slide-out
        QCOMPARE(out.count(), 1);
        PremiumTestQuestionController* second = run.Shown();
        QVERIFY(second);
        QCOMPARE(second->QuestionId(), 2);
        QCOMPARE(run.test.run.currentWordKey, 2); // the second made, the third not yet
        first->AnimationOutFinished();

        // Unanswered until the time-out: one step, no mistake; later frames change nothing.
        QSignalSpy out2(second, &PremiumTestQuestionController::slideOut);
        second->AnimationInFinished();
        for (int frame = 0; frame < 70; ++frame)
            second->Tick(1.0);
        second->NextClicked();
        QCOMPARE(out2.count(), 1);
        QCOMPARE(run.test.run.testData.totalMistakes, 0);
        QCOMPARE(run.Shown()->QuestionId(), 3);
        QCOMPARE(run.test.run.currentWordKey, 3);
    }

    // The score table: (n - m) x 5 / n in whole numbers, the award of its band, the bests.
    void scoreAndAwardOfACompletedTest_data()
    {
        QTest::addColumn<int>("owned");
        QTest::addColumn<int>("mistakes");
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("award");
        QTest::newRow("15, no mistake") << 20 << 0 << "5.0" << 5;
        QTest::newRow("15, 1 mistake") << 20 << 1 << "4.0" << 4;
        QTest::newRow("15, 3 mistakes") << 20 << 3 << "4.0" << 4;
        QTest::newRow("15, 4 mistakes") << 20 << 4 << "3.0" << 3;
        QTest::newRow("15, 9 mistakes") << 20 << 9 << "2.0" << 2;
        QTest::newRow("15, 12 mistakes") << 20 << 12 << "1.0" << 1;
        QTest::newRow("15, 13 mistakes") << 20 << 13 << "0.0" << 1;
        QTest::newRow("15, all wrong") << 20 << 15 << "0.0" << 1;
        QTest::newRow("6, 1 mistake") << 6 << 1 << "4.0" << 4;
        QTest::newRow("6, 2 mistakes") << 6 << 2 << "3.0" << 3;
    }
    void scoreAndAwardOfACompletedTest()
    {
        QFETCH(int, owned);
        QFETCH(int, mistakes);
        QFETCH(QString, points);
        QFETCH(int, award);
        Learner(owned);
        PremiumTest& scores = Player::profile.gameSettings.premiumTest;
        scores.highScore = 4.0f;
        scores.dailyStats[6].highScore = 2.0f;
        Run run;
        run.test.StartPremiumTest();
        const int n = run.test.SheetSize();
        for (int k = 0; k < n; ++k) {
            QVERIFY2(run.Answer(k >= mistakes), qPrintable(QStringLiteral("question %1").arg(k + 1)));
            QCOMPARE(run.test.Result()->IsShown(), k == n - 1);
        }
        PremiumTestResultController* result = run.test.Result();
        QCOMPARE(result->TrophyPoints(), points);
        QCOMPARE(result->Award(), award);
        const float score = points.toFloat();
        QCOMPARE(scores.currentScore, score);
        QCOMPARE(scores.highScore, std::max(4.0f, score));
        QCOMPARE(result->Points(), ProgressTest::ScoreText(std::max(4.0f, score)));
        QCOMPARE(scores.dailyStats[6].highScore, std::max(2.0f, score));
        QCOMPARE(scores.monthlyStats[11].highScore, score);
        QCOMPARE(scores.dailyStats[5].highScore, 0.0f);
        // Saved: the stored profile holds the score.
        QCOMPARE(Player::GetProfileDataFromLocal().gameSettings.premiumTest.currentScore, score);

        // The history button: the test goes, the history shows the score.
        result->SeeTestHistory();
        QVERIFY(!run.test.IsShown());
        QVERIFY(!result->IsShown());
        QVERIFY(run.history.IsShown());
        QCOMPARE(run.history.Points(), points);
        QCOMPARE(run.history.Award(), award);
    }

    void leavingAQuestionScoresNothing()
    {
        Learner(10);
        Run run;
        run.history.Show();
        run.test.StartPremiumTest();
        QVERIFY(!run.history.IsShown());
        QVERIFY(run.Answer(false));
        run.Shown()->RejectTest();
        QVERIFY(!run.test.IsShown());
        QVERIFY(!run.test.QuestionsWrap()->IsShown());
        QVERIFY(run.history.IsShown());
        QCOMPARE(Player::profile.gameSettings.premiumTest.currentScore, 0.0f);
        QCOMPARE(Player::profile.gameSettings.premiumTest.dailyStats[6].highScore, 0.0f);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(run.test.Questions().isEmpty());
    }

    // ---- the history ------------------------------------------------------------------

    void historyShowsTheAwardAndTheBestScores()
    {
        Learner(0);
        PremiumTest& scores = Player::profile.gameSettings.premiumTest;
        scores.currentScore = 0.0f;
        scores.dailyStats[0].highScore = 5.0f;
        scores.dailyStats[6].highScore = 3.0f;
        scores.monthlyStats[10].highScore = 4.0f;
        PremiumTestHistoryController history;
        QSignalSpy fade(&history, &ScreenController::slowNavigation);
        history.Show();
        QCOMPARE(fade.count(), 1);
        QCOMPARE(history.Points(), QStringLiteral("0.0"));
        QCOMPARE(history.Award(), 1); // a score of 0 shows the first award

        TestChartController* chart = history.Chart();
        QCOMPARE(chart->BarList().size(), 7);
        QCOMPARE(chart->BarList()[0]->fill, 1.0);
        QCOMPARE(chart->BarList()[0]->repeatsTxt, QStringLiteral("5.0"));
        QCOMPARE(chart->BarList()[0]->labelY, qreal(670 + 20));
        QCOMPARE(chart->BarList()[0]->unitName, QStringLiteral("MISC_DAY_SAT"));
        QCOMPARE(chart->BarList()[6]->fill, qreal(0.6f));
        QCOMPARE(chart->BarList()[3]->fill, qreal(0.03f));
        QCOMPARE(chart->BarList()[3]->repeatsTxt, QStringLiteral("0.0"));

        chart->SwitchChart(QStringLiteral("monthly"));
        QCOMPARE(chart->BarList().size(), 12);
        QCOMPARE(chart->BarList()[10]->repeatsTxt, QStringLiteral("4.0"));
        QCOMPARE(chart->BarList()[11]->unitName, QStringLiteral("MISC_MONTH_MAR"));
        chart->SwitchChart(QStringLiteral("daily"));
        QCOMPARE(chart->BarList().size(), 7);

        // A stored score outside 0 to 5 leaves the award as it was.
        scores.currentScore = 7.5f;
        history.ShowTrophy();
        QCOMPARE(history.Award(), 1);

        // Shown again, it opens on the daily chart.
        chart->SwitchChart(QStringLiteral("monthly"));
        history.Close();
        QVERIFY(!history.IsShown());
        history.Show();
        QCOMPARE(chart->Type(), QStringLiteral("daily"));
    }

    void progressButtonOpensTheHistoryOverThePanel()
    {
        Learner(0);
        ProgressController progress;
        PremiumTestHistoryController history;
        progress.premiumTestHistory = &history;
        progress.Show();
        progress.ShowTestHistory();
        QVERIFY(history.IsShown());
        QVERIFY(progress.IsShown());
        QVERIFY(history.StackOrder() > progress.StackOrder());
        history.Close();
        QVERIFY(progress.IsShown());
    }
};

QTEST_MAIN(ProgressControllersTest)
#include "ProgressControllersTest.moc"
