// The home menu and the tab bar: the panel switch, the tabs' looks, the date line, the
// fix-mistakes count and the day/night toggle.
#include "GameFixture.h"

#include "Breadcrumbs.h"
#include "FooterController.h"
#include "HomeController.h"
#include "ProfileHeaderController.h"
#include "Theme.h"
#include "platform/NightMode.h"

#include <QtTest>

class HomeTest : public GameFixture {
    Q_OBJECT

    // The home panel with every panel it leads to, the header, the overlay and the countdown.
    struct Hub {
        HomeController home;
        CountingPanel exercises, dictionaries, leaderboard, progress, settings, shop, countdown;
        FakeAdvertising advertising;
        ProfileHeaderController header;
        CallRecorder camera;
        Hub()
        {
            // The home panel is its own homeScene, so a menu switch that hides homeScene hides the
            // very controller the tests ask with IsShown. The wiring stores addresses of this
            // Hub's own members, so a Hub has to stay where it was built.
            home.homeScene = &home;
            home.exercisesScene = &exercises;
            home.dictionariesScene = &dictionaries;
            home.leaderboardScene = &leaderboard;
            home.progressScene = &progress;
            home.settingsScene = &settings;
            home.shopScene = &shop;
            home.fakeLessonCountdownScene = &countdown;
            home.advertisingController = &advertising;
            home.profileHeaderController = &header;
            home.cameraController = &camera;
            // Shown last, once every pointer is set, so a test starts with home as the visible
            // panel.
            home.Show();
        }
        ScreenController* Panel(const QString& name)
        {
            const QHash<QString, ScreenController*> panels{
                {"exercises", &exercises}, {"dictionaries", &dictionaries}, {"leaderboard", &leaderboard},
                {"progress", &progress},   {"settings", &settings},         {"shop", &shop}};
            // A name outside the table gives a null pointer. The callers use the result unchecked,
            // so the target names in the data rows must match these keys exactly.
            return panels.value(name);
        }
    };

    // Today's exercises: `finished` of them finished, of two.
    static void DailyExercises(int finished)
    {
        // Built as a fresh list and assigned whole, so exercises from an earlier call do not
        // linger. With finished = 0 both are open, with 1 only "New words" is finished, with 2
        // both are.
        Exercises daily;
        for (int i = 0; i < 2; ++i) {
            Exercise e;
            e.title = i == 0 ? "New words" : "Popular words";
            e.exerciseType = i == 0 ? "new_words" : "";
            e.wordList = {LessonWord(i)};
            e.isFinished = i < finished;
            daily.exerciseList.push_back(e);
        }
        Words::dailyExercises() = daily;
    }

private slots:
    // Qt Test runs init and cleanup around each test function and around each data row, which is
    // why the tests can expect exact tap counts without clearing the sound first.
    void init() { InitGame(); }
    void cleanup() { CleanupGame(); }

    void footerMarksTheTabOfItsPanel_data()
    {
        QTest::addColumn<QString>("tabName");
        QTest::addColumn<int>("active");
        QTest::newRow("Home") << "Home" << 1;
        QTest::newRow("Exercises") << "Exercises" << 2;
        QTest::newRow("Dictionaries") << "Dictionaries" << 3;
        QTest::newRow("Progress") << "Progress" << 4;
        QTest::newRow("Shop") << "Shop" << 5;
        // Names match exactly and by case: a panel without a tab of its own, a lower-case name and
        // an empty one all leave no tab active, which is 0.
        QTest::newRow("another name") << "Settings" << 0;
        QTest::newRow("lower case") << "home" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void footerMarksTheTabOfItsPanel()
    {
        QFETCH(QString, tabName);
        QFETCH(int, active);
        FooterController footer;
        footer.tabName = tabName;
        footer.SwitchDesign();
        QCOMPARE(footer.ActiveTab(), active);
        const QStringList base{"tab_home", "tab_exercises", "tab_dictionaries", "tab_progress", "tab_shop"};
        // Tabs count from 1 while the list counts from 0, hence tab - 1. For "Progress" the active
        // tab is 4, so tab 4 must give "tab_progress_active" and the other four their plain
        // images.
        for (int tab = 1; tab <= 5; ++tab)
            QCOMPARE(footer.TabImage(tab), tab == active ? base[tab - 1] + "_active" : base[tab - 1]);
        // The numbers just outside 1 to 5 give an empty image name.
        QCOMPARE(footer.TabImage(0), QString());
        QCOMPARE(footer.TabImage(6), QString());
    }

    void footerTakesTheLookWhenShown()
    {
        // The night source is replaced before SwitchDesign, because that call is what brings the
        // night look into the shared theme as well as marking the tab.
        NightMode::SetSourceForTests([] { return true; });
        FooterController footer;
        footer.tabName = "Shop";
        QCOMPARE(footer.ActiveTab(), 0); // nothing drawn before the bar is shown
        footer.SwitchDesign();
        QVERIFY(Theme::instance()->Night());
        QCOMPARE(footer.ActiveTab(), 5);
    }

    // Tap, own panel hidden, target in front and shown; a target that is the own panel shows again.
    void panelSwitch()
    {
        CountingPanel own, target, other;
        own.Show();
        // Raises a third panel first, so the later check proves that the target is really brought
        // to the front and not just made visible.
        other.BringToFront();
        FooterController::SwitchPanel(&own, &target);
        QCOMPARE(sound.Count("tap"), 1);
        QVERIFY(!own.IsShown());
        QVERIFY(target.IsShown());
        QCOMPARE(target.shows, 1);
        QVERIFY(target.StackOrder() > other.StackOrder());

        // With one panel as both source and target the hide has to come before the show, otherwise
        // it would end up hidden. Both counts are running totals: two taps and two shows after two
        // calls.
        FooterController::SwitchPanel(&target, &target);
        QCOMPARE(sound.Count("tap"), 2);
        QVERIFY(target.IsShown());
        QCOMPARE(target.shows, 2);
    }

    // Every menu button but the study button switches to its panel.
    void menuButtonsSwitchPanels_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("exercises") << "exercisesSceneBtn" << "exercises";
        QTest::newRow("dictionaries") << "dictionariesSceneBtn" << "dictionaries";
        QTest::newRow("leaderboard") << "leaderboardSceneBtn" << "leaderboard";
        QTest::newRow("progress") << "progressSceneBtn" << "progress";
        QTest::newRow("settings") << "settingsSceneBtn" << "settings";
        QTest::newRow("shop") << "shopSceneBtn" << "shop";
    }
    void menuButtonsSwitchPanels()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        Hub hub;
        hub.home.Navigate(button);
        QCOMPARE(sound.Count("tap"), 1);
        QVERIFY(!hub.home.IsShown());
        auto* panel = static_cast<CountingPanel*>(hub.Panel(target));
        QVERIFY(panel->IsShown());
        QCOMPARE(panel->shows, 1);
        QVERIFY(panel->StackOrder() > hub.home.StackOrder());
        // Goes through all six panels, so a button that opened a second panel beside its target
        // would fail as well.
        for (const char* other : {"exercises", "dictionaries", "leaderboard", "progress", "settings", "shop"})
            QCOMPARE(hub.Panel(other)->IsShown(), other == target);
    }

    void unknownMenuButtonDoesNothing()
    {
        Hub hub;
        // A name the menu does not know is dropped before the tap sound and before the home panel
        // is hidden.
        hub.home.Navigate("homeSceneBtn");
        QVERIFY(hub.home.IsShown());
        QVERIFY(sound.played.isEmpty());
    }

    // "<weekday>, <month> <day><suffix>" from the interface's own names.
    void dateLine_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("line");
        QTest::newRow("en 1 June") << QDate(2024, 6, 1) << "en" << "Sat, June 1th";
        QTest::newRow("en 2 June") << QDate(2024, 6, 2) << "en" << "Sun, June 2th";
        QTest::newRow("en 21 May") << QDate(2024, 5, 21) << "en" << "Tue, May 21th";
        QTest::newRow("ru") << QDate(2024, 6, 1) << "ru" << "Сб, Июнь 1-е";
        QTest::newRow("de") << QDate(2024, 6, 1) << "de" << "Sa, Juni 1";
    }
    void dateLine()
    {
        QFETCH(QDate, date);
        QFETCH(QString, language);
        QFETCH(QString, line);
        UseInterfaceTexts(language);
        // The language and the clock are both set before the panel is shown. 1 June 2024 is a
        // Saturday, so the German row expects "Sa, Juni 1", with nothing after the day.
        SetNow(QDateTime(date, QTime(9, 30)));
        HomeController home;
        home.Show();
        QCOMPARE(home.UserDate(), line);
    }

    void fixMistakesButton_data()
    {
        QTest::addColumn<int>("mistakes");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("amount");
        // The amount in this row is not compared, since the button is hidden at zero mistakes.
        QTest::newRow("none") << 0 << false << "0";
        QTest::newRow("one") << 1 << true << "1";
        QTest::newRow("99") << 99 << true << "99";
        QTest::newRow("100") << 100 << true << "99+";
        QTest::newRow("250") << 250 << true << "99+";
    }
    void fixMistakesButton()
    {
        QFETCH(int, mistakes);
        QFETCH(bool, shown);
        QFETCH(QString, amount);
        // Only the length of the list matters here, so default entries will do. 99 is still
        // written out, and from 100 on the text stays "99+".
        Player::profile.gameSettings.mistakes.list.resize(std::size_t(mistakes));
        HomeController home;
        home.Show();
        QCOMPARE(home.FixMistakesShown(), shown);
        if (shown)
            QCOMPARE(home.FixMistakesAmount(), amount);
    }

    // The toggle flips the option and re-skins the camera, the header and the menu at once.
    void dayNightToggle()
    {
        Hub hub;
        Player::profile.gameSettings.hearts = 5;
        hub.home.ChangeMode();
        QCOMPARE(Player::IsOptionEnabled("nightmode"), 1);
        QVERIFY(Theme::instance()->Night());
        // The camera count is a running total, one SwitchDesign for each toggle. Unlike the menu
        // buttons, the toggle plays no tap.
        QCOMPARE(hub.camera.Count("SwitchDesign"), 1);
        hub.home.ChangeMode();
        QCOMPARE(Player::IsOptionEnabled("nightmode"), 0);
        QVERIFY(!Theme::instance()->Night());
        QCOMPARE(hub.camera.Count("SwitchDesign"), 2);
        QVERIFY(sound.played.isEmpty());
    }

    // The study button's gate: go (home hidden, the countdown in front), the no-hearts stop, or
    // the ad offer first; the draw is fixed.
    void studyButtonGate_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<bool>("unlimited");
        QTest::addColumn<int>("draw");
        QTest::addColumn<QString>("outcome");
        // Draw 99 would bring the offer to a player with one to four hearts, so "go" here and in
        // the five and seven heart rows shows that the draw does not count for them.
        QTest::newRow("unlimited, no hearts") << 0 << true << 99 << "go";
        QTest::newRow("five hearts") << 5 << false << 99 << "go";
        QTest::newRow("seven hearts") << 7 << false << 99 << "go";
        QTest::newRow("no hearts") << 0 << false << 99 << "stop";
        QTest::newRow("below zero") << -1 << false << 99 << "stop";
        // The draw decides only from one to four hearts, and the border lies between 70 and 71: 70
        // goes straight on, 71 brings the offer.
        QTest::newRow("one heart, draw 71") << 1 << false << 71 << "offer";
        QTest::newRow("four hearts, draw 99") << 4 << false << 99 << "offer";
        QTest::newRow("four hearts, draw 70") << 4 << false << 70 << "go";
        QTest::newRow("two hearts, draw 0") << 2 << false << 0 << "go";
    }
    void studyButtonGate()
    {
        QFETCH(int, hearts);
        QFETCH(bool, unlimited);
        QFETCH(int, draw);
        QFETCH(QString, outcome);
        DailyExercises(0);
        SetHearts(hearts, unlimited);
        DrawAlways(draw);
        Hub hub;
        hub.home.Navigate("studySceneBtn");
        if (outcome == "offer") {
            QVERIFY(hub.advertising.IsShown());
            QCOMPARE(hub.advertising.offer.shown, 1);
            QVERIFY(!hub.countdown.IsShown());
            QVERIFY(hub.home.IsShown());
            // Running the continuation by hand ends the offer, after which this row must pass the
            // same checks as a direct start.
            hub.advertising.offer.continuation(); // declined or watched: the same lesson starts
        }
        if (outcome == "stop") {
            QCOMPARE(sound.Count("tap"), 2); // the button, then the slider
            QCOMPARE(hub.header.OpenSlider(), HeaderSlider::NoHeart);
            QVERIFY(hub.home.IsShown());
            QVERIFY(!hub.countdown.IsShown());
            QVERIFY(!hub.advertising.IsShown());
            return;
        }
        QCOMPARE(sound.Count("tap"), 1);
        QVERIFY(!hub.home.IsShown());
        QVERIFY(hub.countdown.IsShown());
        // The ad panel stays shown after an offer, so the countdown has to be stacked above it to
        // be seen.
        QVERIFY(hub.countdown.StackOrder() > hub.advertising.StackOrder());
        QCOMPARE(StudyJob::name, JobNames::DailyExercise);
        QCOMPARE(StudyJob::id, 0);
        QCOMPARE(StudyJob::unlimitedMode, unlimited);
        QCOMPARE(hub.advertising.IsShown(), outcome == "offer");
    }

    // Over the hundred draws from 0 to 99, 29 come out for the offer.
    void adOfferComesAt29In100Draws()
    {
        DailyExercises(0);
        int offers = 0;
        for (int draw = 0; draw < 100; ++draw) {
            SetHearts(3);
            DrawAlways(draw);
            // A new Hub for each draw starts the offer counter at zero, so every pass adds 0 or 1.
            // Draws 71 to 99 add one each, which makes 29.
            Hub hub;
            hub.home.StartStudy();
            offers += hub.advertising.offer.shown;
            // Each draw leads to exactly one of the two, the countdown or the offer.
            QCOMPARE(hub.countdown.IsShown(), hub.advertising.offer.shown == 0);
        }
        QCOMPARE(offers, 29);
    }

    // The breadcrumbs of a start through the ad offer, in their order.
    void studyStartBreadcrumbs()
    {
        DailyExercises(0);
        SetHearts(2);
        DrawAlways(80);
        Hub hub;
        // Reset after the Hub is built, so that only lines from the start itself are collected.
        // Two hearts with draw 80 lead through the offer, and the continuation must run before the
        // list is read.
        Breadcrumbs::ResetForTests();
        hub.home.StartStudy();
        hub.advertising.offer.continuation();
        QStringList crumbs;
        for (const QString& line : Breadcrumbs::Lines())
            if (line.startsWith("ContinueWithStudy"))
                crumbs << line;
        // Comparing the whole list catches a missing, repeated or swapped step alike.
        QCOMPARE(crumbs, (QStringList{"ContinueWithStudy 0", "ContinueWithStudy 1", "ContinueWithStudy 2",
                                      "ContinueWithStudy 3", "ContinueWithStudy 4", "ContinueWithStudy 5"}));
    }

    // With every exercise finished the study button repeats the learner's words.
    void studyWithEverythingDoneRepeatsWords()
    {
        DailyExercises(2);
        // Five hearts pass the gate whatever the draw, so no draw is fixed here.
        SetHearts(5);
        Hub hub;
        hub.home.StartStudy();
        QCOMPARE(StudyJob::name, JobNames::RepeatAppWords);
        QCOMPARE(StudyJob::id, -1);
    }

    // The fix-mistakes start needs no heart and leaves the home panel shown.
    void fixMistakesStartsWithoutTheGate()
    {
        // No hearts would stop the study button at the slider, so reaching the countdown shows
        // that this start skips the gate. The job itself is marked unlimited.
        SetHearts(0);
        DrawAlways(99);
        Hub hub;
        hub.home.StartMistakeLesson();
        QCOMPARE(sound.Count("tap"), 1);
        QCOMPARE(StudyJob::name, JobNames::FixMistakesLesson);
        QVERIFY(StudyJob::unlimitedMode);
        QVERIFY(hub.home.IsShown());
        QVERIFY(hub.countdown.IsShown());
        QCOMPARE(hub.advertising.offer.shown, 0);
        QCOMPARE(hub.header.OpenSlider(), HeaderSlider::None);
    }
};

// The moc include below must come after the class, because a class with Q_OBJECT defined in a
// source file needs its generated code in that same file.
QTEST_MAIN(HomeTest)
#include "HomeTest.moc"
