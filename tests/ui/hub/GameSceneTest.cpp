// The "Game" scene drawn offscreen after the daily load: the home menu, the exercise list, the
// header's sliders and the exercise list's popups, by day and at night; screenshots in the build
// folder.
#include "GameFixture.h"

#include "ExerciseListController.h"
#include "ExercisesController.h"
#include "HomeController.h"
#include "ProfileHeaderController.h"
#include "Theme.h"
#include "TimeFormat.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

class GameSceneTest : public GameFixture {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> canvas;

    // A learner on a day already loaded: two of four exercises finished, 3 hearts, mistakes.
    void GiveLearner()
    {
        GameFixture::GiveLearner({0, 1, 2}, 9, JobNames::RepeatAppWords, {8, 9});
        Player::profile.xp = 2550;
        Player::profile.streak = 6;
        Player::profile.gameSettings.crowns = 4;
        Player::profile.gameSettings.hearts = 3;
        Player::profile.gameSettings.mistakes.list.resize(120);
        Player::SaveProfileDataOnLocal();
        Player::SetGameFirstLaunchDate();
        Player::UpdateApplicationTomorrow();
        Player::UpdateRatePopupTime(now.addYears(1));
        Exercises daily;
        const QList<std::tuple<QString, QString, int, bool, int>> specs{
            {"New words", "new_words", 7, true, 100},
            {"Interval test", "interval_words", 7, false, 0},
            {"Struggling words", "", 5, true, 85},
            {"Popular words", "", 10, false, 0}};
        for (const auto& [title, type, words, finished, accuracy] : specs) {
            Exercise e;
            e.title = title;
            e.exerciseType = type;
            for (int k = 0; k < words; ++k)
                e.wordList.push_back(LessonWord(k));
            e.isFinished = finished;
            e.accuracyRate = accuracy;
            daily.exerciseList.push_back(e);
        }
        Words::dailyExercises() = daily;
        Player::SaveDailyExercises(daily);
    }

    bool Start(bool night)
    {
        canvas.reset();
        NightMode::SetSourceForTests([night] { return night; });
        QQuickItem* item = MakeCanvas(*engine, *window,
                                      "import QtQuick\nItem { width: 1080; height: 1920\n"
                                      "Loader { anchors.fill: parent; source: \"qrc:/app/scenes/Game.qml\" }\n}",
                                      QUrl(QStringLiteral("qrc:/gametest/canvas.qml")));
        if (!item)
            return false;
        canvas.reset(item);
        QTest::qWait(500); // the screen fade
        return true;
    }

    template <typename T> T* Controller() const { return canvas->findChild<T*>(); }
    // The hub by day, then the panel behind one of the home's buttons shown.
    void OpenFromHome(const QString& button, const QString& panel)
    {
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        Controller<HomeController>()->Navigate(button);
        QTRY_VERIFY(Shown(Find(panel)));
    }
    QQuickItem* Find(const QString& name) const { return FindItem(canvas.get(), name); }
    // An item of the profile header.
    QQuickItem* InHeader(const QString& name) const { return FindItem(Find("profileHeader"), name); }
    static QQuickItem* FindIn(QQuickItem* item, const QString& name) { return FindItem(item, name); }
    static bool Shown(const QQuickItem* item) { return IsOnScreen(item); }
    void Tap(QQuickItem* item)
    {
        QVERIFY2(item, "nothing to tap");
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        QTest::qWait(30);
    }
    void Shot(const QString& name, bool night) { QVERIFY(SaveShot(*window, QStringLiteral(SCREENSHOT_DIR), name, night)); }

private slots:
    void init()
    {
        InitGame();
        UseInterfaceTexts(QStringLiteral("en"));
        SetNow(At(2024, 6, 1, 10, 0, 0));
        RegisterPlatformQml(nullptr);
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(540, 960);
        window->setColor(Qt::black);
        window->show();
        GiveLearner();
    }
    void cleanup()
    {
        canvas.reset();
        window.reset();
        engine.reset();
        CleanupGame();
    }

    void panels_data()
    {
        QTest::addColumn<bool>("night");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }

    // After the load the home menu shows under the header: the date line, "99+", the amounts.
    void panels()
    {
        QFETCH(bool, night);
        // Every binding of the scene follows its property.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("depends on non-NOTIFYable properties")));
        QVERIFY(Start(night));
        QCOMPARE(Theme::instance()->Night(), night);
        QTRY_VERIFY(Shown(Find("homeScene")));
        QVERIFY(Shown(Find("profileHeader")));
        QCOMPARE(Find("date")->property("text").toString(), "Sat, June 1th");
        QVERIFY(Shown(Find("fixmistakes_btn")));
        QCOMPARE(Find("fixmistakes_amount")->property("text").toString(), "99+");
        QCOMPARE(InHeader("heartsAmount")->property("text").toString(), "3");
        QCOMPARE(InHeader("flagXP")->property("text").toString(), "2550 xp");
        for (const char* tile : {"meny_start", "menu_daily", "menu_dicitionary", "menu_leaderboard", "menu_progress",
                                 "menu_settings", "menu_shop"})
            QVERIFY2(Find(tile)->property("status").toInt() == 1, tile); // the picture loaded
        Shot("home", night);

        // The exercises tile: the cards with their stars, the tab bar with its own tab lit.
        Tap(Find("exercisesSceneBtn"));
        QTRY_VERIFY(Shown(Find("exercisesScene")));
        QVERIFY(!Shown(Find("homeScene")));
        QTest::qWait(400);
        QQuickItem* list = Find("exerciseList");
        QVERIFY(list);
        QList<int> fullStars;
        for (int i = 0; i < 4; ++i) {
            QQuickItem* card = FindIn(canvas.get(), QStringLiteral("exercise%1").arg(i));
            QVERIFY(card);
            int full = 0;
            for (int s = 1; s <= 3; ++s) {
                QQuickItem* star = FindIn(card, QStringLiteral("star%1").arg(s));
                if (Shown(star) && star->property("imageName").toString().endsWith("_star_full"))
                    ++full;
            }
            fullStars << full;
        }
        QCOMPARE(fullStars, (QList<int>{3, 0, 2, 0}));
        QCOMPARE(FindIn(Find("exercise0"), "averageTime")->property("text").toString(), "4 min");
        QCOMPARE(FindIn(Find("exercise3"), "averageTime")->property("text").toString(), "5 min");
        QVERIFY(FindIn(Find("exercise1"), "startButton")->property("text").toString() == "Start");
        QCOMPARE(FindIn(Find("exercise0"), "startButton")->property("text").toString(), "Repeat");
        QQuickItem* tab2 = FindIn(Find("exercisesScene"), "tab2");
        QVERIFY(tab2->property("imageName").toString().endsWith("_tab_exercises_active"));
        QVERIFY(Shown(FindIn(Find("exercisesScene"), "tabTitle2")));
        QVERIFY(!Shown(FindIn(Find("exercisesScene"), "tabTitle1")));
        Shot("exercises", night);

        // The locked interval test explains itself.
        Tap(FindIn(Find("exercise1"), "startExercise"));
        QTRY_VERIFY(Shown(Find("popupNewWordsNotDoneYet")));
        QTest::qWait(400);
        Shot("popup-not-done-yet", night);
        // Its cover dims the whole scene, the header too, and takes the header's taps.
        QQuickItem* membrane = FindIn(Find("popupNewWordsNotDoneYet"), "membrane");
        QVERIFY(Shown(membrane));
        QCOMPARE(membrane->mapRectToScene(membrane->boundingRect()), canvas->mapRectToScene(canvas->boundingRect()));
        Tap(InHeader("streak"));
        QTest::qWait(700);
        QVERIFY(!Shown(Find("streakSlider")));
        QVERIFY(Shown(Find("popupNewWordsNotDoneYet")));
        Tap(FindIn(Find("popupNewWordsNotDoneYet"), "closePopup"));
        QTRY_VERIFY(!Shown(Find("popupNewWordsNotDoneYet")));

        // The header's sliders: the streak slider, then the hearts slider over the membrane.
        Tap(InHeader("streak"));
        QTest::qWait(700);
        QVERIFY(Shown(Find("streakSlider")));
        QVERIFY(Shown(InHeader("membrane")));
        QVERIFY(Shown(InHeader("pointer1")));
        Shot("header-streak", night);
        Tap(InHeader("hearts"));
        QTest::qWait(700);
        QVERIFY(!Shown(Find("streakSlider")));
        QVERIFY(Shown(Find("heartSlider")));
        Shot("header-hearts", night);
        Tap(InHeader("crowns"));
        QTest::qWait(700);
        QVERIFY(Shown(Find("crownSlider")));
        QVERIFY(!Shown(Find("heartSlider")));
        Shot("header-crowns", night);
        // The membrane's tap closes it.
        const QPoint low(270, 900);
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, low);
        QTest::qWait(700);
        QVERIFY(!Shown(Find("crownSlider")));
        QVERIFY(!Shown(InHeader("membrane")));

        // The gate's stop over the bar.
        Player::profile.gameSettings.hearts = 0;
        Controller<ProfileHeaderController>()->UpdateHearts();
        Controller<ExerciseListController>()->StartRepeatWords();
        QTest::qWait(700);
        QVERIFY(Shown(Find("noHeartSlider")));
        QVERIFY(Shown(Find("exercisesScene")));
        Shot("no-hearts", night);
    }

    // Every tab of the exercises panel's bar leads to its panel.
    void tabsReachTheirPanels()
    {
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        Tap(Find("exercisesSceneBtn"));
        QTRY_VERIFY(Shown(Find("exercisesScene")));
        QQuickItem* bar = FindIn(Find("exercisesScene"), "footer");
        for (const auto& [button, panel] : QList<std::pair<QString, QString>>{
                 {"dictionariesSceneBtn", "dictionariesScene"}, {"progressSceneBtn", "progressScene"},
                 {"shopSceneBtn", "shopScene"}, {"homeSceneBtn", "homeScene"}}) {
            Tap(FindIn(bar, button));
            QTRY_VERIFY2(Shown(Find(panel)), qPrintable(panel));
            QVERIFY(!Shown(Find("exercisesScene")));
            QVERIFY(Shown(Find("profileHeader")));
            Controller<HomeController>()->Navigate("exercisesSceneBtn");
            QTRY_VERIFY(Shown(Find("exercisesScene")));
        }
    }

    // Every shown text of the hub's panels fits its box and the canvas in every interface
    // language: no title cut short ("Tägliche Übung...") and none running off the phone.
    void hubTextsFitEveryLanguage_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("panel");
        QTest::newRow("home") << "homeSceneBtn" << "homeScene";
        QTest::newRow("exercises") << "exercisesSceneBtn" << "exercisesScene";
        QTest::newRow("settings") << "settingsSceneBtn" << "settingsScene";
    }
    void hubTextsFitEveryLanguage()
    {
        QFETCH(QString, button);
        QFETCH(QString, panel);
        OpenFromHome(button, panel);
        if (QTest::currentTestFailed())
            return;
        QTest::qWait(400);
        QStringList cut;
        for (const QString& language : InterfaceLanguages()) {
            UseInterfaceTexts(language);
            QCoreApplication::processEvents();
            for (const QString& text : TextsThatDoNotFit(Find(panel), canvas.get()))
                cut << language + QStringLiteral(" ") + text;
        }
        UseInterfaceTexts(QStringLiteral("en"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    // The start tile's title ends left of the play button drawn on the tile's right (its circle
    // begins 660 px in) in every interface language.
    void startTitleKeepsClearOfThePlayButton()
    {
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        QQuickItem* title = Find("meny_start_title");
        QVERIFY(title);
        QStringList under;
        for (const QString& language : InterfaceLanguages()) {
            UseInterfaceTexts(language);
            QCoreApplication::processEvents();
            if (title->x() + title->property("contentWidth").toReal() > 640 || title->property("truncated").toBool())
                under << language + QLatin1Char(' ') + title->property("text").toString();
        }
        UseInterfaceTexts(QStringLiteral("en"));
        QVERIFY2(under.isEmpty(), qPrintable(under.join(QStringLiteral("; "))));
    }

    // In a right-to-left language the home tiles' and the exercise cards' titles keep to the left
    // of their box, where the layout leaves them room; the pictures and stars take the right.
    void titlesKeepLeftInRightToLeftLanguages()
    {
        UseInterfaceTexts(QStringLiteral("ar"));
        const auto restore = qScopeGuard([this] { UseInterfaceTexts(QStringLiteral("en")); });
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        QStringList mirrored;
        int titles = 0;
        const auto check = [&](QQuickItem* root, const QString& suffix) {
            std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                if (item->objectName().endsWith(suffix) && item->inherits("QQuickText") && Shown(item)) {
                    ++titles;
                    if (item->property("effectiveHorizontalAlignment").toInt() != Qt::AlignLeft)
                        mirrored << item->property("text").toString();
                }
                for (QQuickItem* child : item->childItems())
                    walk(child);
            };
            walk(root);
        };
        check(Find("homeScene"), QStringLiteral("_title"));
        Controller<HomeController>()->Navigate("exercisesSceneBtn");
        QTRY_VERIFY(Shown(Find("exercisesScene")));
        check(Find("exercisesScene"), QStringLiteral("exerciseTitle"));
        QVERIFY(titles >= 6 + 4); // six titled tiles, four cards
        QVERIFY2(mirrored.isEmpty(), qPrintable(mirrored.join(QStringLiteral("; "))));
    }

    // Under the profile header each tab panel's scroll view begins below the header, so that
    // nothing at the top of the list hides behind it.
    void tabListsBeginBelowTheHeader_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("panel");
        QTest::newRow("exercises") << "exercisesSceneBtn" << "exercisesScene";
        QTest::newRow("dictionaries") << "dictionariesSceneBtn" << "dictionariesScene";
        QTest::newRow("progress") << "progressSceneBtn" << "progressScene";
        QTest::newRow("settings") << "settingsSceneBtn" << "settingsScene";
        QTest::newRow("shop") << "shopSceneBtn" << "shopScene";
    }
    void tabListsBeginBelowTheHeader()
    {
        QFETCH(QString, button);
        QFETCH(QString, panel);
        OpenFromHome(button, panel);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(Shown(Find("profileHeader")));
        QQuickItem* bar = FindIn(Find("profileHeader"), "headerBar");
        QVERIFY(bar);
        const qreal headerBottom = bar->mapToScene(QPointF(0, bar->height())).y();
        QStringList hidden;
        int lists = 0;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->inherits("QQuickFlickable") && Shown(item)) {
                ++lists;
                if (item->mapToScene(QPointF(0, 0)).y() < headerBottom - 1)
                    hidden << item->objectName();
                return;
            }
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(Find(panel));
        QVERIFY(lists > 0);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char(' '))));
    }

    // A category of the Dictionaries tab opens its page with the page's own heading and back
    // button on top, not under the profile header; the back button leads to the tab again.
    void categoryPageKeepsItsBackButton()
    {
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        Controller<HomeController>()->Navigate("dictionariesSceneBtn");
        QTRY_VERIFY(Shown(Find("dictionariesScene")));
        QTest::qWait(400);
        QQuickItem* tile = nullptr;
        std::function<void(QQuickItem*)> first = [&](QQuickItem* item) {
            if (!tile && item->objectName().startsWith(QLatin1String("categoryTile_")))
                tile = item;
            for (QQuickItem* child : item->childItems())
                first(child);
        };
        first(Find("dictionariesScene"));
        QVERIFY(tile);
        Tap(tile);
        QQuickItem* back = FindIn(Find("dictionariesScene"), "btnReturn");
        QTRY_VERIFY(Shown(back));
        QTest::qWait(400);
        // nothing of the header bar drawn over the back button
        QQuickItem* bar = FindIn(Find("profileHeader"), "headerBar");
        const QRectF backRect = back->mapRectToScene(QRectF(0, 0, back->width(), back->height()));
        QVERIFY(!(Shown(bar) && bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).intersects(backRect)));
        Tap(back);
        QTRY_VERIFY(!Shown(back));
        QVERIFY(Shown(Find("dictionariesScene")));
        QTRY_VERIFY(Shown(Find("profileHeader")));
    }

    // The learner's dictionary section below the exercise list keeps to the list's column: its
    // create button ends where the cards end, not past them.
    void dictionaryTilesKeepToTheListColumn()
    {
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        Controller<HomeController>()->Navigate("exercisesSceneBtn");
        QTRY_VERIFY(Shown(Find("exercisesScene")));
        const auto right = [](QQuickItem* item) { return item->mapToScene(QPointF(item->width(), 0)).x(); };
        QQuickItem* create = FindIn(Find("exercisesScene"), "btnCreateDictionary");
        QVERIFY(create);
        QVERIFY(Shown(create));
        QCOMPARE(right(create), right(FindIn(Find("exercisesScene"), "renewExercises")));
        QCOMPARE(right(FindIn(Find("exercisesScene"), "dictionaryList")), right(FindIn(Find("exercisesScene"), "studySection")));
    }

    // The fix-mistakes button opens the mistakes overview over the home menu; no lesson starts.
    void fixMistakesButtonOpensTheOverview()
    {
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        QVERIFY(!Shown(Find("mistakeList")));
        Tap(Find("fixmistakes_btn"));
        QTRY_VERIFY(Shown(Find("mistakeList")));
        QVERIFY(!Shown(Find("fakeLessonCountdown")));
        Shot("mistakes-overview", false);
    }

    // The study button with 3 hearts and the draw for the offer: the ad overlay first; its no
    // thanks starts the lesson behind the countdown backdrop.
    void studyThroughTheAdOffer()
    {
        DrawAlways(80);
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        Tap(FindIn(Find("homeScene"), "studySceneBtn"));
        QTRY_VERIFY(Shown(Find("adWatchOffer")));
        QVERIFY(Shown(Find("advertisingOverlay")));
        QVERIFY(scenes.loaded.isEmpty());
        QTest::qWait(400);
        Shot("ad-offer", false);
        Tap(Find("btnNoThanks"));
        QTRY_COMPARE(scenes.loaded, QStringList{"Lesson"});
        QVERIFY(!Shown(Find("homeScene")));
        QCOMPARE(StudyJob::name, JobNames::DailyExercise);
        QCOMPARE(StudyJob::id, 3); // the first unfinished one but the locked interval test (1)
    }

    // The learner's own name is shown as it is written, never read as markup.
    void learnerNameIsPlainText()
    {
        const QString name = QStringLiteral("<img src=\"http://127.0.0.1:9/x.png\">Ann<b>!</b>");
        Player::profile.name = name;
        Player::SaveProfileDataOnLocal();
        QVERIFY(Start(false));
        QTRY_VERIFY(Shown(Find("homeScene")));
        Controller<HomeController>()->Navigate("settingsSceneBtn");
        QTRY_VERIFY(Shown(Find("settingsScene")));
        QQuickItem* shown = FindIn(Find("settingsScene"), "userName");
        QVERIFY(shown);
        QCOMPARE(shown->property("text").toString(), name);
        QCOMPARE(shown->property("textFormat").toInt(), int(Qt::PlainText));
    }
};

QTEST_MAIN(GameSceneTest)
#include "GameSceneTest.moc"
