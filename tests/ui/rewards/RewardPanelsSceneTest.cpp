// The heart panels drawn offscreen by day and at night: in the "Lesson" scene the free refill,
// the out-of-hearts panel (refill usable and not), the ad heart panel, the leave-lesson popup,
// the gift overlay and the earn-a-heart reward, each reached the way a learner reaches it; and
// the hub's ad heart panel and ad offer in a small harness. Screenshots in the build folder.
#include "RewardPanelsFixture.h"

#include "AdWatchOfferController.h"
#include "AdvertisingController.h"
#include "FreeRefillSliderController.h"
#include "HeartAdvContoller.h"
#include "HeartExerciseController.h"
#include "HeartFinishSliderController.h"
#include "LessonController.h"
#include "NewWordModeController.h"
#include "PopupLeaveWithoutSaveController.h"
#include "ProgressBarController.h"
#include "QuestionModeController.h"
#include "Theme.h"
#include "UnlimitedHeartsController.h"

#include <QQuickItem>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Drives the lesson and hub panels as real QML items and checks their place, text and opacity
// before and after saving pictures. Each data row gets its own scene from init. The tests put the
// profile, the job and the question mode in place before the scene starts, because they decide
// which panel opens. They then call the controllers' methods directly instead of sending mouse
// events, and wait on the event loop so that animations come to rest before positions are read.
// The plugin imports link the static QML modules into the test program.
Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(rewardsPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

class RewardPanelsSceneTest : public RewardPanelsFixture {
    Q_OBJECT

    // The question on screen answered wrong, its card opened and its next button tapped.
    static void LoseAHeartAndTapNext(LessonController* lesson)
    {
        // Picks a position that is sure to differ from the right one: with the right answer at 0
        // it chooses 1, with any other it chooses 0. A question without choices has no position to
        // pick, so it is marked wrong directly.
        QuestionModeController* q = lesson->QuestionMode();
        const LessonQuestion& lq = q->question();
        if (lq.IsChoice())
            q->ChooseAnswer(lq.rightPosition == 0 ? 1 : 0);
        else
            q->SetAsWrongAnswer();
        // The answer has to be shown before the card's button is used; the short wait lets the
        // event loop run in between.
        q->ShowAnswer();
        QTest::qWait(100);
        q->Card()->NextQuestion();
    }

    // Shown and inside the screen (1080 x 1920); looked up inside `within` when given.
    bool OnScreen(const QString& name, const QString& within = {}) const
    {
        // Names such as heartSmallTxt occur in several panels, so a search over the whole scene
        // could return another panel's item.
        QQuickItem* item = within.isEmpty() ? Find(name) : FindIn(Find(within), name);
        if (!Shown(item))
            return false;
        // Mapping to the canvas takes in the offsets and scales of all parents, so a panel still
        // on its way in counts as off screen.
        const QRectF box = item->mapRectToItem(canvas.get(), QRectF(0, 0, item->width(), item->height()));
        // One pixel of slack on each side absorbs rounding: a left edge at -0.5 passes, one at -2
        // fails.
        return QRectF(0, 0, 1080, 1920).adjusted(-1, -1, 1, 1).contains(box);
    }

private slots:
    void init()
    {
        // The scene comes first because InitPanels then replaces the profile with a fresh one and
        // saves it.
        InitScene(QStringLiteral(SCREENSHOT_DIR));
        InitPanels();
    }
    void cleanup()
    {
        // Undoes init in reverse order, taking the scripted ads out of Services while the scene
        // still stands.
        CleanupPanels();
        CleanupScene();
    }

    // Out of hearts in a lesson: each panel as the card's next button opens it.
    void outOfHeartsPanels_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<int>("crystals");
        QTest::addColumn<bool>("night");
        // Five situations in two looks give ten rows. The panel text chooses the branch in the
        // test, and 349 is one crystal short of the refill price.
        for (bool night : {false, true}) {
            const char* look = night ? "night" : "day";
            QTest::addRow("free refill %s", look) << "freeRefill" << 500 << night;
            QTest::addRow("out of hearts %s", look) << "heartFinish" << 500 << night;
            QTest::addRow("out of hearts, 349 crystals %s", look) << "heartFinish-349" << 349 << night;
            QTest::addRow("ad heart %s", look) << "heartAdv" << 500 << night;
            QTest::addRow("leave popup %s", look) << "leave" << 500 << night;
        }
    }
    void outOfHeartsPanels()
    {
        QFETCH(QString, panel);
        QFETCH(int, crystals);
        QFETCH(bool, night);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        // With one heart left, a single wrong answer empties the count, so the next tap opens a
        // panel.
        SetHearts(1, crystals);
        // This flag decides which panel opens: unset gives the free refill, set gives the
        // out-of-hearts panel. SetHearts has saved already, so the profile is saved again to keep
        // the flag.
        Player::profile.gameSettings.isFreeRefillUsed = panel != "freeRefill";
        Player::SaveProfileDataOnLocal();
        Words::questionModeRandomer() = {1};
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        ProgressBarController* bar = lesson->progressBarController;
        QVERIFY(bar && bar->freeRefillSliderController && bar->heartFinishSliderController);
        QVERIFY(bar->heartAdvController && bar->popupLeaveWithoutSave);
        LoseAHeartAndTapNext(lesson);
        QTest::qWait(700); // the membrane and the slide-in

        if (panel == "freeRefill") {
            QVERIFY(bar->freeRefillSliderController->IsShown());
            QVERIFY(OnScreen("slider", "freeRefillSlider"));
            QVERIFY(OnScreen("btnContinue", "freeRefillSlider"));
            QVERIFY(Shown(Find("heartEllipse")));
            // Being shown is not enough here: the scale tells that the highlight has grown to its
            // large size.
            QVERIFY(Find("heartEllipse")->scale() > 10);
            Shot("free-refill", night);
            bar->freeRefillSliderController->FeelWithFreeHearts();
            QTest::qWait(700);
            QVERIFY(!bar->freeRefillSliderController->IsShown());
            QVERIFY(!Shown(Find("heartEllipse")));
            QCOMPARE(Find("heartsTxt")->property("text").toString(), QStringLiteral("5"));
            return;
        }
        // The remaining rows all start from this panel; the ad heart and the leave popup are
        // reached through its buttons.
        HeartFinishSliderController* heartFinish = bar->heartFinishSliderController;
        QVERIFY(heartFinish->IsShown());
        QVERIFY(OnScreen("btnTv", "heartFinishSlider"));
        QVERIFY(OnScreen("btnRefill", "heartFinishSlider"));
        QVERIFY(OnScreen("btnPremium", "heartFinishSlider"));
        QVERIFY(OnScreen("noThanksTxt", "heartFinishSlider"));
        QCOMPARE(FindIn(Find("heartFinishSlider"), "germAmountTxt")->property("text").toString(), QString::number(crystals));
        // The price is 350, so 500 crystals give full opacity and 349 give 0.3. The video button
        // stays at 1.0 in both cases, since it depends on hearts and there are none.
        QCOMPARE(FindIn(Find("heartFinishSlider"), "btnRefillTxt")->opacity(), crystals >= 350 ? 1.0 : 0.3);
        QCOMPARE(FindIn(Find("heartFinishSlider"), "btnTv1Txt")->opacity(), 1.0);
        if (panel.startsWith("heartFinish")) {
            Shot(panel == "heartFinish" ? "heart-finish" : "heart-finish-349", night);
            return;
        }
        if (panel == "heartAdv") {
            ads.SetManual(false); // reported on the next turn, watched to the end
            heartFinish->btnTv();
            QTest::qWait(100);
            QVERIFY(bar->heartAdvController->IsShown());
            QVERIFY(OnScreen("heartBig", "heartAdvPanel"));
            // The count was 0 after the wrong answer, and the completed video adds one.
            QCOMPARE(FindIn(Find("heartAdvPanel"), "heartSmallTxt")->property("text").toString(), QStringLiteral("1"));
            Shot("lesson-heart-adv", night);
            return;
        }
        heartFinish->NoThanks();
        QTest::qWait(900); // the slide back, then the popup's fade
        QVERIFY(!heartFinish->IsShown());
        Shot("leave-popup", night);
        QVERIFY(bar->popupLeaveWithoutSave->IsShown());
        QVERIFY(OnScreen("saveTxt", "popupLeaveWithoutSave"));
        QVERIFY(OnScreen("cancelTxt", "popupLeaveWithoutSave"));
        // Going on with the lesson must close the popup and leave the word card in place.
        bar->ContinueLesson();
        QTest::qWait(500);
        QVERIFY(!bar->popupLeaveWithoutSave->IsShown());
        QVERIFY(Shown(Find("wordCard")));
    }

    // A lesson that costs no hearts while the learner keeps five: the gift first, the first
    // question after its button.
    void unlimitedGift_data()
    {
        QTest::addColumn<bool>("night");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }
    void unlimitedGift()
    {
        QFETCH(bool, night);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        // Here the job is unlimited while the profile stays in five-heart mode, which is what
        // brings up the gift. It must be set before Start.
        StudyJob::unlimitedMode = true;
        Words::questionModeRandomer() = {1};
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        // No question mode exists until the gift's button is used.
        QVERIFY(!lesson->QuestionMode());
        QVERIFY(OnScreen("btnFreeFill", "unlimitedHeartsOverlay"));
        QVERIFY(FindIn(Find("unlimitedHeartsOverlay"), "wrap")->x() == 0);
        Shot("unlimited-gift", night);
        lesson->unlimitedMode->StartLesson();
        QTest::qWait(700);
        QVERIFY(!Shown(Find("unlimitedHeartsOverlay")));
        QVERIFY(lesson->QuestionMode());
        QVERIFY(Shown(Find("questionMode1")));
    }

    // The earn-a-heart lesson answered to its end: its reward in place of the lesson-over card.
    void earnAHeartReward_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<bool>("night");
        for (bool night : {false, true}) {
            QTest::addRow("2 hearts %s", night ? "night" : "day") << 2 << night;
            QTest::addRow("4 hearts %s", night ? "night" : "day") << 4 << night;
        }
    }
    void earnAHeartReward()
    {
        QFETCH(int, hearts);
        QFETCH(bool, night);
        GiveLearner({0, 1}, 9, JobNames::EarnFreeHeart);
        Words::SetFreeHeartExercise();
        SetHearts(hearts);
        Words::questionModeRandomer() = {1};
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        // Answers correctly until the reward appears. The question mode is fetched anew each turn,
        // and the limit of 40 makes an endless lesson fail instead of hanging.
        for (int asked = 0; !lesson->heartExerciseReward->IsShown(); ++asked) {
            QVERIFY2(asked < 40, "the lesson does not end");
            QuestionModeController* q = lesson->QuestionMode();
            q->ChooseAnswer(q->question().rightPosition);
            q->ShowAnswer();
            q->Card()->NextQuestion();
        }
        QTest::qWait(700);
        QVERIFY(OnScreen("btnExerciseMore", "heartExercisePanel"));
        QQuickItem* reward = Find("heartExercisePanel");
        QCOMPARE(FindIn(reward, "heartSmallTxt")->property("text").toString(), QString::number(hearts + 1));
        // Starting from 2 hearts gives 3 and the ordinary line; starting from 4 gives 5 and the
        // congratulation for a full count.
        QCOMPARE(Shown(FindIn(reward, "line1")), hearts + 1 < 5);
        QCOMPARE(Shown(FindIn(reward, "lineCongrat3")), hearts + 1 >= 5);
        Shot(QStringLiteral("heart-exercise-%1").arg(hearts + 1), night);
    }

    // The hub's ad heart panel after a video, and the ad offer before a study.
    void hubPanels_data()
    {
        QTest::addColumn<bool>("night");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }
    void hubPanels()
    {
        QFETCH(bool, night);
        SetHearts(3);
        // Both panels share one bare root item, so they can be tested without the hub.
        QQuickItem* item = Load(night, "import QtQuick\nimport rewards\nItem { width: 1080; height: 1920\n"
                                       "AdvertisingOverlay {}\nHeartAdvPanel {}\n}");
        QVERIFY(item);
        auto* offer = item->findChild<AdWatchOfferController*>();
        auto* overlay = item->findChild<AdvertisingController*>();
        auto* heartAdv = item->findChild<HeartAdvContoller*>();
        QVERIFY(offer && overlay && heartAdv);
        QCOMPARE(overlay->AdWatchOffer(), offer);

        int studies = 0;
        overlay->Show();
        // Shown through the interface, with a continuation that counts how often the study would
        // start.
        qobject_cast<StudyAdOffer*>(offer)->Show([&studies] { ++studies; });
        QTest::qWait(400); // the screen fade
        QVERIFY(OnScreen("btnEarn", "adWatchOffer"));
        QVERIFY(OnScreen("btnNoThanks", "adWatchOffer"));
        QCOMPARE(FindIn(Find("adWatchOffer"), "heartSmallTxt")->property("text").toString(), QStringLiteral("3"));
        Shot("ad-offer", night);
        offer->btnEarn();
        ads.Complete(true);
        QTest::qWait(50);
        QCOMPARE(studies, 1);
        QVERIFY(!Shown(Find("advertisingOverlay")));

        // The offer's video raised 3 hearts to 4, and this one makes 5. At a full count the button
        // for earning more is dimmed to 0.3.
        heartAdv->PlayHeartAd({});
        ads.Complete(true);
        QTest::qWait(100);
        QVERIFY(OnScreen("btnEarnMore", "heartAdvPanel"));
        QCOMPARE(FindIn(Find("heartAdvPanel"), "heartSmallTxt")->property("text").toString(), QStringLiteral("5"));
        QCOMPARE(FindIn(Find("heartAdvPanel"), "btnEarnMoreTxt")->opacity(), 0.3);
        Shot("hub-heart-adv-full", night);
    }
};

QTEST_MAIN(RewardPanelsSceneTest)
#include "RewardPanelsSceneTest.moc"
