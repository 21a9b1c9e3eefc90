// The exercises panel and its list: the cards (stars, marks, minutes, titles), the interval-test
// lock, the starts through the gate, the day countdown (one timer per list, one daily load),
// the rate ask, the repeat and learn buttons and the tab bar.
#include "GameFixture.h"

#include "ExerciseListController.h"
#include "ExercisesController.h"
#include "TimeFormat.h"

#include <QSignalSpy>
#include <QtTest>

// Drives the exercises panel and its list without QML: the tests call the controllers directly and
// read back cards, popups, sounds and the recorded job. Daily replaces the shared exercises of the
// day, and a Panel then wires both controllers to test doubles; showing the exercises panel makes
// the list draw its cards. Exercises and stored times are therefore set before Show. Time is the
// fixture's now, moved with SetNow, so that the day boundary, the interval lock and the rate
// question need no real waiting, except in the one test that lets the timer run.
class ExercisesTest : public GameFixture {
    Q_OBJECT

    struct Panel {
        // The two controllers under test with everything they point to. The pointers lead to
        // members of the same object, so a Panel has to stay alive for as long as its controllers
        // are used.
        ExercisesController exercises;
        ExerciseListController list;
        CountingPanel home, dictionaries, progress, shop, countdown;
        FakeAdvertising advertising;
        PopupNewWordsNotDoneYetController notDoneYet;
        PopupWaitOneHourController waitOneHour;
        CallRecorder loader;
        PopupRateAppController rate;
        RateSubPopupController askRate;
        Panel()
        {
            exercises.homeScene = &home;
            exercises.exercisesScene = &exercises;
            // The panel is its own target for the exercises tab, which can be pressed while the
            // panel is already open.
            exercises.dictionariesScene = &dictionaries;
            exercises.progressScene = &progress;
            exercises.shopScene = &shop;
            list.exercisesScene = &exercises;
            list.exercises = &exercises;
            list.fakeLessonCountdownScene = &countdown;
            list.advertisingController = &advertising;
            list.popupNewWordsNotDoneYetController = &notDoneYet;
            list.popupWaitOneHourController = &waitOneHour;
            list.loadWordsController = &loader;
            list.popupRateAppController = &rate;
            list.askRate = &askRate;
            // The list shows with its panel, as the panel's QML binds it.
            QObject::connect(&exercises, &ScreenController::shownChanged, &list,
                             [this] { list.SetShown(exercises.IsShown()); });
        }
        // value() gives null for an index past the end, so a test can check for a missing card
        // without reading outside the list.
        ExerciseController* Card(int i) { return list.CardList().value(i); }
    };

    // One exercise as a test row writes it. Title and type are separate because the card's text
    // and icon follow from the title: cardTexts leaves the type empty and still gets them.
    struct Spec {
        QString title, type;
        int words;
        bool finished;
        int accuracy;
    };
    // Replaces the whole day and does not add to it. Word ids run on across the exercises so that
    // no two share a word: sizes 5 and 3 give the ids 0 to 4 and 5 to 7. A panel that is already
    // shown keeps its old cards until the next drawing.
    static void Daily(const QList<Spec>& specs)
    {
        Exercises daily;
        int id = 0;
        for (const Spec& s : specs) {
            Exercise e;
            e.title = s.title;
            e.exerciseType = s.type;
            for (int k = 0; k < s.words; ++k)
                e.wordList.push_back(LessonWord(id++));
            e.isFinished = s.finished;
            e.accuracyRate = s.accuracy;
            daily.exerciseList.push_back(e);
        }
        Words::dailyExercises() = daily;
    }

private slots:
    void init()
    {
        InitGame();
        // No rate ask unless a test wants one; the day boundary ahead.
        Player::UpdateRatePopupTime(now.addYears(1));
        // Tests about the boundary or the rate question overwrite these stored times before they
        // show the panel.
        Player::UpdateApplicationTomorrow();
    }
    void cleanup() { CleanupGame(); }

    // The rows sit on the edges of the star bands: exactly 100 gives three stars, 80 to 99 two, 50
    // to 79 one, and both 49 and 101 none. The open card has an accuracy of 100 and still gets no
    // star, so finished is decided first. The crown needs exactly 100 as well.
    void cardLooks_data()
    {
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("accuracy");
        QTest::addColumn<int>("stars");
        QTest::addColumn<QString>("bg");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("startKey");
        QTest::newRow("open") << false << 100 << 0 << "exercise" << "exercise_hat" << "";
        QTest::newRow("100") << true << 100 << 3 << "exercise_done" << "exercise_crown_done" << "GAME_EXERCSISEREPEAT";
        QTest::newRow("99") << true << 99 << 2 << "exercise_done" << "exercise_hat_done" << "GAME_EXERCSISEREPEAT";
        QTest::newRow("80") << true << 80 << 2 << "exercise_done" << "exercise_hat_done" << "GAME_EXERCSISEREPEAT";
        QTest::newRow("79") << true << 79 << 1 << "exercise_done" << "exercise_hat_done" << "GAME_EXERCSISEREPEAT";
        QTest::newRow("50") << true << 50 << 1 << "exercise_done" << "exercise_hat_done" << "GAME_EXERCSISEREPEAT";
        QTest::newRow("49") << true << 49 << 0 << "exercise_done" << "exercise_hat_done" << "GAME_EXERCSISEREPEAT";
        QTest::newRow("above 100") << true << 101 << 0 << "exercise_done" << "exercise_hat_done" << "GAME_EXERCSISEREPEAT";
    }
    void cardLooks()
    {
        QFETCH(bool, finished);
        QFETCH(int, accuracy);
        QFETCH(int, stars);
        QFETCH(QString, bg);
        QFETCH(QString, mark);
        QFETCH(QString, startKey);
        Daily({{"New words", "new_words", 5, finished, accuracy}});
        Panel panel;
        panel.exercises.Show();
        ExerciseController* card = panel.Card(0);
        QVERIFY(card);
        QCOMPARE(card->Stars(), stars);
        QCOMPARE(card->BgImage(), bg);
        QCOMPARE(card->SubBgImage(), mark);
        QCOMPARE(card->StartKey(), startKey);
    }

    // Minutes are half the number of words, rounded half to even: 7 words make 3.5 and give 4, 5
    // make 2.5 and give 2, 1 makes 0.5 and gives 0. An unknown title gets an empty key and falls
    // back to the new-words icon.
    void cardTexts_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("words");
        QTest::addColumn<QString>("titleKey");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("minutes");
        QTest::newRow("new words, 7") << "New words" << 7 << "GAME_TITLES_NEW_WORDS" << "icon_new_words" << 4;
        QTest::newRow("interval, 5") << "Interval test" << 5 << "GAME_TITLES_INTERVAL_TEST" << "icon_interval" << 2;
        QTest::newRow("struggling, 10") << "Struggling words" << 10 << "GAME_TITLES_STRUGGLING_WORDS" << "icon_struggling" << 5;
        QTest::newRow("dictionary, 1") << "Dictionary words" << 1 << "GAME_TITLES_DICTIONARY_WORDS" << "icon_dictionary" << 0;
        QTest::newRow("popular, 3") << "Popular words" << 3 << "GAME_TITLES_POPULAR_WORDS" << "icon_popular_words" << 2;
        QTest::newRow("another title") << "Other" << 9 << "" << "icon_new_words" << 4;
    }
    void cardTexts()
    {
        QFETCH(QString, title);
        QFETCH(int, words);
        QFETCH(QString, titleKey);
        QFETCH(QString, icon);
        QFETCH(int, minutes);
        Daily({{title, "", words, false, 0}});
        Panel panel;
        panel.exercises.Show();
        ExerciseController* card = panel.Card(0);
        QCOMPARE(card->TitleKey(), titleKey);
        QCOMPARE(card->IconImage(), icon);
        QCOMPARE(card->Minutes(), minutes);
    }

    // The progress message's counts, and the all-done message with the countdown.
    void messages()
    {
        Daily({{"New words", "new_words", 5, true, 90}, {"Interval test", "interval_words", 5, false, 0},
               {"Popular words", "", 5, false, 0}});
        Panel panel;
        panel.exercises.Show();
        QCOMPARE(panel.list.CardList().size(), 3);
        QVERIFY(!panel.list.NoExerciseLeftShown());
        QCOMPARE(panel.list.Total(), 3);
        QCOMPARE(panel.list.Done(), 1);
        QCOMPARE(panel.list.Left(), 2);
        // Two exercises are still open, and the countdown runs only when none is left.
        QVERIFY(!panel.list.CountdownRunning());

        // A day without exercises counts as all done. The new data reaches the list through a new
        // drawing, hence the hide and show.
        Daily({});
        panel.exercises.Hide();
        panel.exercises.Show();
        QVERIFY(panel.list.NoExerciseLeftShown());
        QVERIFY(panel.list.CountdownRunning());
    }

    // The interval test: locked until its new-words exercise is done, then until its unlock time
    // (minutes rounded half to even); a card that is open records its job and passes the gate.
    void intervalTestLock_data()
    {
        QTest::addColumn<QString>("unlock"); // seconds from now, "" none
        QTest::addColumn<QString>("popup");  // "notDone", "wait <minutes>" or "" (started)
        QTest::newRow("not done yet") << "" << "notDone";
        QTest::newRow("59.5 minutes left") << "3570" << "wait 60";
        QTest::newRow("30.5 minutes left") << "1830" << "wait 30";
        QTest::newRow("unlocked") << "-1" << "";
    }
    void intervalTestLock()
    {
        QFETCH(QString, unlock);
        QFETCH(QString, popup);
        // Five hearts pass the gate without an offer, so only the lock can stop the card here.
        SetHearts(5);
        Daily({{"New words", "new_words", 5, true, 100}, {"Interval test", "interval_words", 5, false, 0}});
        // The new-words exercise is finished in every row, yet the row without a stored time gets
        // the not-done popup: the lock goes by this time and not by the finished flag.
        Player::SaveIntervalExerciseAccessTime(unlock.isEmpty() ? QString() : TimeFormat::FormatDateTime(now.addSecs(unlock.toInt())));
        // A different job is recorded beforehand, so the checks below can tell a blocked start,
        // which leaves it alone, from a start that replaces it.
        StudyJob::CreateNewJob(JobNames::RepeatAppWords, false, -1);
        Panel panel;
        panel.exercises.Show();
        panel.Card(1)->StartExercise();
        // The tap sounds once whether the card starts or a popup stops it.
        QCOMPARE(sound.Count("tap"), 1);
        QCOMPARE(panel.notDoneYet.IsShown(), popup == "notDone");
        QCOMPARE(panel.waitOneHour.IsShown(), popup.startsWith("wait"));
        if (popup.startsWith("wait"))
            QCOMPARE("wait " + panel.waitOneHour.TimeLeft(), popup);
        // A start swaps the panels: the countdown shows and the exercises hide. A blocked card
        // leaves both as they were.
        QCOMPARE(panel.countdown.IsShown(), popup.isEmpty());
        QCOMPARE(panel.exercises.IsShown(), !popup.isEmpty());
        QCOMPARE(StudyJob::name, popup.isEmpty() ? JobNames::DailyExercise : JobNames::RepeatAppWords);
        // The job's id is the position of the card in the day's list, here the second card.
        if (popup.isEmpty())
            QCOMPARE(StudyJob::id, 1);
    }

    // The wait popup's close plays the tap; the not-done popup's close plays none.
    void popupCloses()
    {
        Panel panel;
        QSignalSpy notDoneFade(&panel.notDoneYet, &PopupController::fadeOut);
        QSignalSpy waitFade(&panel.waitOneHour, &PopupController::fadeOut);
        // The same method opens either popup: without an argument the not-done one, with a number
        // of minutes the wait one.
        panel.list.ShowPopupNewWordsNotDoneYet();
        panel.notDoneYet.ClosePopup();
        QCOMPARE(sound.Count("tap"), 0);
        panel.list.ShowPopupNewWordsNotDoneYet("12");
        panel.waitOneHour.ClosePopup();
        QCOMPARE(sound.Count("tap"), 1);
        QCOMPARE(notDoneFade.count(), 1);
        QCOMPARE(waitFade.count(), 1);
        // Closing only starts the fade, and the popup counts as shown until the fade reports its
        // end. No animation runs here, so the test makes that report itself.
        panel.waitOneHour.FadeOutFinished();
        QVERIFY(!panel.waitOneHour.IsShown());
    }

    // A finished card starts again; with no hearts the gate stops it and its job stays recorded.
    void finishedCardThroughTheGate_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("five hearts") << 5 << 99 << "go";
        QTest::newRow("three hearts, offer") << 3 << 71 << "offer";
        QTest::newRow("three hearts, no offer") << 3 << 70 << "go";
        QTest::newRow("no hearts") << 0 << 99 << "stop";
    }
    void finishedCardThroughTheGate()
    {
        QFETCH(int, hearts);
        QFETCH(int, draw);
        QFETCH(QString, outcome);
        SetHearts(hearts);
        DrawAlways(draw);
        Daily({{"New words", "new_words", 5, true, 80}, {"Popular words", "", 5, true, 60}});
        Panel panel;
        panel.exercises.Show();
        panel.Card(1)->StartExercise();
        // Checked for every outcome, because the job is recorded before the gate decides.
        QCOMPARE(StudyJob::name, JobNames::DailyExercise);
        QCOMPARE(StudyJob::id, 1);
        QCOMPARE(panel.advertising.offer.shown, outcome == "offer" ? 1 : 0);
        // The offer keeps the rest of the start as a continuation, and the countdown opens only
        // once that is called. The test calls it in place of the offer's end.
        if (outcome == "offer")
            panel.advertising.offer.continuation();
        QCOMPARE(panel.countdown.IsShown(), outcome != "stop");
        QCOMPARE(panel.exercises.IsShown(), outcome == "stop");
    }

    // The repeat and learn buttons record their jobs, with or without the offer first.
    void repeatAndLearnButtons_data()
    {
        QTest::addColumn<bool>("learn");
        QTest::addColumn<int>("draw");
        QTest::newRow("repeat") << false << 10;
        QTest::newRow("repeat after the offer") << false << 90;
        QTest::newRow("learn") << true << 10;
        QTest::newRow("learn after the offer") << true << 90;
    }
    void repeatAndLearnButtons()
    {
        QFETCH(bool, learn);
        QFETCH(int, draw);
        // Few enough hearts for the offer to be possible, so the draw alone picks the path: 10
        // starts directly and 90 goes through the offer.
        SetHearts(2);
        DrawAlways(draw);
        Daily({});
        Panel panel;
        panel.exercises.Show();
        if (learn)
            panel.list.StartLearnWords();
        else
            panel.list.StartRepeatWords();
        // The same limit as at the gate for cards. The countdown has to stay closed until the
        // offer hands control back.
        if (draw > 70) {
            QVERIFY(!panel.countdown.IsShown());
            panel.advertising.offer.continuation();
        }
        QCOMPARE(sound.Count("tap"), 1);
        QCOMPARE(StudyJob::name, learn ? JobNames::LearnAppWords : JobNames::RepeatAppWords);
        // No card of the day belongs to these jobs, so the id is -1 and not a position.
        QCOMPARE(StudyJob::id, -1);
        QVERIFY(panel.countdown.IsShown());
        QVERIFY(!panel.exercises.IsShown());
    }

    // The buttons take taps while the learner has words of their kind; removed words count.
    void repeatAndLearnAvailability_data()
    {
        QTest::addColumn<QList<int>>("newFlags"); // n of each word
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("learn");
        QTest::newRow("no words") << QList<int>{} << false << false;
        QTest::newRow("all new") << QList<int>{1, 1} << false << true;
        QTest::newRow("none new") << QList<int>{0, 2} << true << false;
        QTest::newRow("both") << QList<int>{1, 0} << true << true;
    }
    void repeatAndLearnAvailability()
    {
        QFETCH(QList<int>, newFlags);
        QFETCH(bool, repeat);
        QFETCH(bool, learn);
        // The list must hold the row's words and nothing else, or a word left in it could switch
        // on a button.
        Player::profile.userWords.list.clear();
        for (int i = 0; i < newFlags.size(); ++i) {
            LessonWord w(i);
            w.n = newFlags[i];
            Player::profile.userWords.list.push_back(w);
        }
        Panel panel;
        panel.exercises.Show();
        QCOMPARE(panel.exercises.RepeatEnabled(), repeat);
        QCOMPARE(panel.exercises.StudyEnabled(), learn);
    }

    // Ten minutes before the boundary the countdown reads 00:10; at the boundary the panel
    // hides and the daily load starts once, however many ticks and drawings see it.
    void dayCountdownLoadsTheDayOnce()
    {
        Daily({{"New words", "new_words", 5, true, 100}});
        // Replaces the boundary set in init. 600 seconds are ten minutes, and the countdown shows
        // hours and minutes, so it reads 00:10.
        Player::Store().SetString("application_tomorrow", TimeFormat::FormatDateTime(now.addSecs(600)));
        Panel panel;
        panel.exercises.Show();
        QCOMPARE(panel.list.CountdownTime(), "00:10");
        QVERIFY(panel.list.CountdownRunning());
        // Hidden and shown again, twice: still the one timer, restarted.
        for (int k = 0; k < 2; ++k) {
            panel.exercises.Hide();
            panel.exercises.Show();
        }
        QCOMPARE(panel.list.CountdownTimer().interval(), 1000);
        SetNow(now.addSecs(600));
        // The first call finds the boundary reached, hides the panel, stops the countdown and asks
        // for the load. The other four must change nothing.
        for (int tick = 0; tick < 5; ++tick)
            panel.list.NewExerciseIsAvailableIn();
        QCOMPARE(panel.loader.Count("LoadWordsByExercises"), 1);
        QVERIFY(!panel.exercises.IsShown());
        QVERIFY(!panel.list.CountdownRunning());
        // A drawing before the loader moved the boundary starts no second load.
        panel.exercises.Show();
        panel.list.NewExerciseIsAvailableIn();
        QCOMPARE(panel.loader.Count("LoadWordsByExercises"), 1);
    }

    // The timer itself ticks once a second and the boundary reached by it loads once.
    void dayCountdownTimerTicks()
    {
        Daily({});
        Player::Store().SetString("application_tomorrow", TimeFormat::FormatDateTime(now.addSecs(90)));
        Panel panel;
        QSignalSpy ticks(&panel.list, &ExerciseListController::countdownChanged);
        // The extra hide and show would leave a second timer running if each drawing started its
        // own.
        panel.exercises.Show();
        panel.exercises.Hide();
        panel.exercises.Show();
        // Drops the signals sent by the drawings, so that only timer ticks are counted from here.
        ticks.clear();
        // Jumps to the boundary, so the next tick, at most about a second away, has to ask for the
        // load. The limit of 3000 ms leaves room for a slow machine.
        SetNow(now.addSecs(90));
        QTRY_COMPARE_WITH_TIMEOUT(panel.loader.Count("LoadWordsByExercises"), 1, 3000);
        // Long enough for two more ticks of a timer that was not stopped, or of a second one.
        QTest::qWait(2200);
        QCOMPARE(panel.loader.Count("LoadWordsByExercises"), 1);
        QCOMPARE(ticks.count(), 1); // one timer: the first tick stopped it
    }

    // A hidden panel stops the countdown at its next tick.
    void hiddenPanelStopsTheCountdown()
    {
        Daily({});
        Player::Store().SetString("application_tomorrow", TimeFormat::FormatDateTime(now.addSecs(3600)));
        Panel panel;
        panel.exercises.Show();
        // Hiding alone is not taken to stop the countdown; the tick that follows notices the
        // hidden panel and does.
        panel.exercises.Hide();
        panel.list.NewExerciseIsAvailableIn();
        QVERIFY(!panel.list.CountdownRunning());
        // Even past the boundary, a tick on a hidden panel asks for no load.
        SetNow(now.addSecs(3600));
        panel.list.NewExerciseIsAvailableIn();
        QCOMPARE(panel.loader.Count("LoadWordsByExercises"), 0);
    }

    // The rate question at a drawing with two finished exercises and no stored time.
    void rateAsk_data()
    {
        QTest::addColumn<int>("finished");
        QTest::addColumn<QString>("stored"); // seconds from now, "" none
        QTest::addColumn<bool>("asked");
        QTest::newRow("one done, none stored") << 1 << "" << false;
        QTest::newRow("two done, none stored") << 2 << "" << true;
        QTest::newRow("time passed") << 0 << "-60" << true;
        QTest::newRow("time ahead") << 2 << "60" << false;
    }
    void rateAsk()
    {
        QFETCH(int, finished);
        QFETCH(QString, stored);
        QFETCH(bool, asked);
        // The number is spread over the first two exercises: 1 finishes the first, 2 finishes
        // both. The third stays open, so the day is never all done here.
        Daily({{"New words", "", 3, finished > 0, 90}, {"Popular words", "", 3, finished > 1, 90}, {"Struggling words", "", 3, false, 0}});
        // Overwrites the time a year ahead that init stored, which would keep the question away in
        // every row.
        Player::Store().SetString("rate_it_remind_time", stored.isEmpty() ? QString() : TimeFormat::FormatDateTime(now.addSecs(stored.toInt())));
        Panel panel;
        panel.exercises.Show();
        // The question and the rate popup behind it show together or not at all.
        QCOMPARE(panel.askRate.IsShown(), asked);
        QCOMPARE(panel.rate.IsShown(), asked);
    }

    // Each row pairs the name that the tab bar passes to Navigate with the panel it must open. The
    // exercises button has its own test below, because it does not leave the panel.
    void tabBar_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("home") << "homeSceneBtn" << "home";
        QTest::newRow("dictionaries") << "dictionariesSceneBtn" << "dictionaries";
        QTest::newRow("progress") << "progressSceneBtn" << "progress";
        QTest::newRow("shop") << "shopSceneBtn" << "shop";
    }
    void tabBar()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        Panel panel;
        panel.exercises.Show();
        panel.exercises.Navigate(button);
        QCOMPARE(sound.Count("tap"), 1);
        QVERIFY(!panel.exercises.IsShown());
        // The rows can only carry names, since the panels exist no earlier than the test function
        // itself; this table leads from the name to the panel.
        const QHash<QString, CountingPanel*> panels{
            {"home", &panel.home}, {"dictionaries", &panel.dictionaries}, {"progress", &panel.progress}, {"shop", &panel.shop}};
        QVERIFY(panels[target]->IsShown());
    }

    // The exercises tab on its own panel redraws the list and scrolls to the top.
    void exercisesTabRedrawsItsPanel()
    {
        Daily({{"New words", "new_words", 5, false, 0}});
        Panel panel;
        panel.exercises.Show();
        // The spies are attached after the first Show, so its drawing is not counted and the
        // single signals below come from the tab.
        QSignalSpy scroll(&panel.exercises, &ExercisesController::scrollToTop);
        QSignalSpy cards(&panel.list, &ExerciseListController::cardsChanged);
        ExerciseController* before = panel.Card(0);
        panel.exercises.Navigate("exercisesSceneBtn");
        QVERIFY(panel.exercises.IsShown());
        QCOMPARE(scroll.count(), 1);
        QCOMPARE(cards.count(), 1);
        // A drawing builds new card objects, so a card fetched earlier no longer belongs to the
        // list. The old pointer is only compared and must not be followed.
        QVERIFY(panel.Card(0) != before);
    }
};

QTEST_MAIN(ExercisesTest)
#include "ExercisesTest.moc"
