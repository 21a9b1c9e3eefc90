// The heart panels' controllers without QML: the ad offer before a study and its overlay, the
// ad heart panel, on a scripted rewarded-ads service (watched to the end, closed early, never
// reporting); the lesson's free-refill and out-of-hearts panels on a stand-in bar; the gift
// overlay and the earn-a-heart reward.
#include "RewardPanelsFixture.h"

#include "AdWatchOfferController.h"
#include "AdvertisingController.h"
#include "FreeRefillSliderController.h"
#include "HeartAdvContoller.h"
#include "HeartExerciseController.h"
#include "HeartFinishSliderController.h"
#include "UnlimitedHeartsController.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

class RewardPanelsTest : public RewardPanelsFixture {
    Q_OBJECT

    struct Overlay {
        AdvertisingController advertising;
        AdWatchOfferController offer;
        Overlay() { advertising.SetAdWatchOffer(&offer); }
    };

private slots:
    void init()
    {
        InitLesson();
        InitPanels();
        ads.SetManual(true);
    }
    void cleanup()
    {
        CleanupPanels();
        CleanupLesson();
    }

    // The offer as the study gate reaches it: through the StudyAdOffer interface.
    void offerIsReachedAsStudyAdOffer()
    {
        Overlay o;
        QObject* held = o.advertising.AdWatchOffer();
        QVERIFY(qobject_cast<StudyAdOffer*>(held) != nullptr);
        QCOMPARE(o.offer.overlay.data(), &o.advertising);
    }

    // The offer's roads: a video watched to the end, closed early, never reporting, declined.
    void offerBeforeAStudy_data()
    {
        QTest::addColumn<QString>("road"); // "completed", "closed", "silent", "declined"
        QTest::addColumn<int>("hearts");
        QTest::addColumn<int>("savedHearts");
        QTest::addColumn<int>("continued");
        QTest::addColumn<bool>("overlayShown");
        QTest::newRow("completed at 4") << "completed" << 5 << 5 << 1 << false;
        QTest::newRow("closed early") << "closed" << 4 << 4 << 0 << true;
        QTest::newRow("never reports") << "silent" << 4 << 4 << 0 << true;
        QTest::newRow("declined") << "declined" << 4 << 4 << 1 << true;
    }
    void offerBeforeAStudy()
    {
        QFETCH(QString, road);
        QFETCH(int, hearts);
        QFETCH(int, savedHearts);
        QFETCH(int, continued);
        QFETCH(bool, overlayShown);
        SetHearts(4);
        Overlay o;
        o.advertising.BringToFront();
        o.advertising.Show();
        int runs = 0;
        StudyAdOffer* gate = qobject_cast<StudyAdOffer*>(&o.offer);
        gate->Show([&runs] { ++runs; });
        QVERIFY(o.offer.IsShown());
        QCOMPARE(o.offer.HeartSmallTxt(), QStringLiteral("4"));

        if (road == "declined") {
            o.offer.btnNoThanks();
            QCOMPARE(ads.Shows(), 0);
        } else {
            o.offer.btnEarn();
            QCOMPARE(ads.Shows(), 1);
            if (road != "silent")
                ads.Complete(road == "completed");
        }
        QCOMPARE(Player::profile.gameSettings.hearts, hearts);
        QCOMPARE(Saved().hearts, savedHearts);
        QCOMPARE(runs, continued);
        QCOMPARE(o.advertising.IsShown(), overlayShown);
        QVERIFY(o.offer.IsShown()); // the offer itself stays shown inside its overlay
        QCOMPARE(sound.Count("correct"), road == "completed" ? 1 : 0);
        QCOMPARE(sound.Count("tap"), 1);
        if (road == "completed") {
            QCOMPARE(o.offer.HeartSmallTxt(), QStringLiteral("5"));
            return;
        }
        // The offer is still usable: another video, and this one watched gives the heart and
        // runs the continuation (once, even after a decline).
        o.offer.btnEarn();
        QCOMPARE(ads.Shows(), road == "declined" ? 1 : 2);
        ads.Complete(true);
        QCOMPARE(Player::profile.gameSettings.hearts, 5);
        QCOMPARE(Saved().hearts, 5);
        QCOMPARE(runs, 1);
        QVERIFY(!o.advertising.IsShown());
    }

    // Each Show keeps its own continuation; one left from an earlier Show never runs.
    void offerRunsTheContinuationOfItsLastShow()
    {
        SetHearts(2);
        Overlay o;
        QStringList ran;
        o.offer.Show([&ran] { ran << "first"; });
        o.offer.Show([&ran] { ran << "second"; });
        o.offer.btnNoThanks();
        o.offer.btnNoThanks();
        QCOMPARE(ran, QStringList{"second"});
        o.offer.Show({}); // an empty continuation
        o.offer.btnNoThanks();
        QCOMPARE(ran, QStringList{"second"});
    }

    // The shown overlay comes to the front of its siblings.
    void overlayComesToTheFront()
    {
        Overlay o;
        ScreenController sibling;
        sibling.BringToFront();
        o.advertising.Show();
        QVERIFY(o.advertising.StackOrder() > sibling.StackOrder());
    }

    // The ad heart panel: hidden while a video runs, shown after a completed one with the new
    // count and earn more below five hearts; no thanks hides it and runs the continue action once.
    void heartPanelAfterACompletedVideo_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<bool>("earnMore");
        QTest::newRow("from 4: full") << 4 << false;
        QTest::newRow("from 2") << 2 << true;
        QTest::newRow("from 0") << 0 << true;
        QTest::newRow("from below 0") << -2 << true;
    }
    void heartPanelAfterACompletedVideo()
    {
        QFETCH(int, hearts);
        QFETCH(bool, earnMore);
        SetHearts(hearts);
        HeartAdvContoller panel;
        panel.Show();
        int runs = 0;
        panel.PlayHeartAd([&runs] { ++runs; });
        QVERIFY(!panel.IsShown());
        QCOMPARE(sound.Count("tap"), 1);
        ads.Complete(true);
        const int now = std::max(hearts, 0) + 1;
        QCOMPARE(Player::profile.gameSettings.hearts, now);
        QCOMPARE(Saved().hearts, now);
        QVERIFY(panel.IsShown());
        QCOMPARE(panel.HeartSmallTxt(), QString::number(now));
        QCOMPARE(panel.IsEarnMoreEnabled(), earnMore);
        QCOMPARE(sound.Count("correct"), 1);
        QCOMPARE(runs, 0);

        panel.btnEarnMore();
        QCOMPARE(ads.Shows(), earnMore ? 2 : 1); // a full count starts no further video
        panel.nothanks();
        QVERIFY(!panel.IsShown());
        QCOMPARE(runs, 1);
        panel.nothanks();
        QCOMPARE(runs, 1);
    }

    // Two videos in a row from 2 hearts: 4, saved each time; the continue action waits for no
    // thanks and runs once.
    void heartPanelTwoVideosThenNoThanks()
    {
        SetHearts(2);
        HeartAdvContoller panel;
        int runs = 0;
        panel.PlayHeartAd([&runs] { ++runs; });
        ads.Complete(true);
        QCOMPARE(Saved().hearts, 3);
        panel.btnEarnMore();
        QVERIFY(!panel.IsShown());
        ads.Complete(true);
        QCOMPARE(Saved().hearts, 4);
        QVERIFY(panel.IsShown());
        QCOMPARE(runs, 0);
        QCOMPARE(sound.Count("tap"), 2);
        panel.nothanks();
        QCOMPARE(runs, 1);
    }

    // A video closed early or never reporting: no heart, the panel stays hidden, no continue
    // action; the caller's button can start another video, which counts.
    void heartPanelUnfinishedVideo_data()
    {
        QTest::addColumn<bool>("reports");
        QTest::newRow("closed early") << true;
        QTest::newRow("never reports") << false;
    }
    void heartPanelUnfinishedVideo()
    {
        QFETCH(bool, reports);
        SetHearts(1);
        HeartAdvContoller panel;
        int runs = 0;
        panel.PlayHeartAd([&runs] { ++runs; });
        if (reports)
            ads.Complete(false);
        QCOMPARE(Player::profile.gameSettings.hearts, 1);
        QCOMPARE(Saved().hearts, 1);
        QVERIFY(!panel.IsShown());
        QCOMPARE(runs, 0);
        panel.PlayHeartAd([&runs] { runs += 10; });
        QCOMPARE(ads.Shows(), 2);
        ads.Complete(true);
        QCOMPARE(Saved().hearts, 2);
        panel.nothanks();
        QCOMPARE(runs, 10);
    }

    // No ads service at all: the video counts as not completed, nothing waits.
    void heartPanelWithoutAdsService()
    {
        Services::SetAds(nullptr);
        SetHearts(1);
        HeartAdvContoller panel;
        int runs = 0;
        panel.PlayHeartAd([&runs] { ++runs; });
        QCOMPARE(Player::profile.gameSettings.hearts, 1);
        QVERIFY(!panel.IsShown());
        QCOMPARE(runs, 0);
    }

    // A report that arrives after the panel is gone (the scene was left) is dropped.
    void lateReportAfterThePanelIsGone()
    {
        SetHearts(1);
        auto panel = std::make_unique<HeartAdvContoller>();
        panel->PlayHeartAd({});
        auto offer = std::make_unique<AdWatchOfferController>();
        offer->Show({});
        panel.reset();
        ads.Complete(true);
        QCOMPARE(Player::profile.gameSettings.hearts, 1);
        offer->btnEarn();
        offer.reset();
        ads.Complete(true);
        QCOMPARE(Player::profile.gameSettings.hearts, 1);
    }

    // The lesson's no thanks: the panel hidden, the continue action once, and the bar redraws
    // its hearts and closes its out-of-hearts panel.
    void lessonNoThanksClosesTheBarsPanel()
    {
        SetHearts(0);
        RecordingBar bar;
        HeartAdvContoller panel;
        int runs = 0;
        panel.PlayHeartAd([&runs] { ++runs; });
        ads.Complete(true);
        sound.played.clear();
        panel.CloseReward(&bar);
        QVERIFY(!panel.IsShown());
        QCOMPARE(runs, 1);
        QCOMPARE(bar.calls, (QStringList{"UpdateHearts", "CloseHeartFinishSlider"}));
        QCOMPARE(sound.played, QStringList{"tap"});
    }
    // The refill for crystals checks the balance and the hearts itself: too few crystals, exactly
    // the price, a double tap, full hearts. Every refill is saved at once; the panel stays open.
    void refillForCrystals_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<int>("crystals");
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("heartsAfter");
        QTest::addColumn<int>("crystalsAfter");
        QTest::addColumn<bool>("enabledBefore");
        QTest::newRow("349 crystals") << 0 << 349 << 1 << 0 << 349 << false;
        QTest::newRow("exactly 350") << 0 << 350 << 1 << 5 << 0 << true;
        QTest::newRow("double tap at 350") << 0 << 350 << 2 << 5 << 0 << true;
        QTest::newRow("double tap at 700") << 2 << 700 << 2 << 5 << 350 << true;
        QTest::newRow("full hearts") << 5 << 900 << 1 << 5 << 900 << false;
    }
    void refillForCrystals()
    {
        QFETCH(int, hearts);
        QFETCH(int, crystals);
        QFETCH(int, taps);
        QFETCH(int, heartsAfter);
        QFETCH(int, crystalsAfter);
        QFETCH(bool, enabledBefore);
        SetHearts(hearts, crystals);
        RecordingBar bar;
        HeartFinishSliderController panel;
        panel.progressBarController = &bar;
        panel.Show();
        QCOMPARE(panel.IsRefillEnabled(), enabledBefore);
        QCOMPARE(panel.GermAmountTxt(), QString::number(crystals));
        for (int k = 0; k < taps; ++k)
            panel.Refill();
        QCOMPARE(Player::profile.gameSettings.hearts, heartsAfter);
        QCOMPARE(Player::profile.gameSettings.crystals, crystalsAfter);
        QCOMPARE(Saved().hearts, heartsAfter);
        QCOMPARE(Saved().crystals, crystalsAfter);
        const bool refilled = heartsAfter != hearts;
        QCOMPARE(sound.Count("correct"), refilled ? 1 : 0);
        QCOMPARE(bar.calls.count("UpdateHearts"), refilled ? 1 : 0);
        QVERIFY(panel.IsShown() && !panel.IsClosing());
        QCOMPARE(panel.GermAmountTxt(), QString::number(crystalsAfter));
        QVERIFY(!panel.IsRefillEnabled() || !refilled);
        QCOMPARE(panel.IsTvEnabled(), heartsAfter < 5);
    }

    // The out-of-hearts panel's ad: through the bar's ad heart panel, never at full hearts; the
    // panel stays up while the video runs; the ad panel's no thanks closes it, once.
    void outOfHeartsAd()
    {
        SetHearts(0);
        RecordingBar bar;
        HeartAdvContoller heartAdv;
        bar.heartAdv = &heartAdv;
        HeartFinishSliderController panel;
        panel.progressBarController = &bar;
        panel.Show();
        QVERIFY(panel.IsTvEnabled());
        panel.btnTv();
        QCOMPARE(ads.Shows(), 1);
        QVERIFY(panel.IsShown() && !panel.IsClosing());
        ads.Complete(true);
        QCOMPARE(Saved().hearts, 1);
        QVERIFY(heartAdv.IsShown());
        heartAdv.nothanks();
        QCOMPARE(bar.calls, (QStringList{"UpdateHearts", "CloseHeartFinishSlider"}));
        heartAdv.nothanks();
        QCOMPARE(bar.calls.size(), 2);

        SetHearts(5);
        HeartFinishSliderController full;
        full.progressBarController = &bar;
        full.Show();
        QVERIFY(!full.IsTvEnabled());
        full.btnTv();
        QCOMPARE(ads.Shows(), 1);
    }

    // Closing: the membrane tap and no thanks slide the panel away; only no thanks opens the
    // leave-lesson popup, when the slider has arrived. Taps on a panel on its way out do nothing.
    void outOfHeartsClosing_data()
    {
        QTest::addColumn<bool>("noThanks");
        QTest::newRow("membrane") << false;
        QTest::newRow("no thanks") << true;
    }
    void outOfHeartsClosing()
    {
        QFETCH(bool, noThanks);
        SetHearts(0, 700);
        RecordingBar bar;
        HeartFinishSliderController panel;
        panel.progressBarController = &bar;
        QSignalSpy opening(&panel, &HeartSliderPanel::opening);
        QSignalSpy closing(&panel, &HeartSliderPanel::closing);
        panel.Show();
        QCOMPARE(opening.count(), 1);
        QVERIFY(panel.IsPremiumShown());
        noThanks ? panel.NoThanks() : panel.MembraneTap();
        QCOMPARE(sound.Count("tap"), 1);
        QCOMPARE(closing.count(), 1);
        panel.Refill(); // too late: the panel is going
        panel.MembraneTap();
        panel.NoThanks();
        QCOMPARE(Saved().crystals, 700);
        QCOMPARE(closing.count(), 1);
        QVERIFY(bar.calls.isEmpty());
        panel.CloseFinished();
        QVERIFY(!panel.IsShown());
        const QStringList leaves{"UpdateHearts", "ShowPopupLeaveWithoutSave"};
        QCOMPARE(bar.calls, noThanks ? leaves : QStringList());
        // Shown again, it opens afresh.
        panel.Show();
        QCOMPARE(opening.count(), 2);
        QVERIFY(!panel.IsClosing());
    }

    // The free refill: five hearts once, saved with both flags; a second tap, or one after the
    // flag was set elsewhere, gives nothing. The highlight shows while the panel is up.
    void freeRefill_data()
    {
        QTest::addColumn<bool>("lessonFlag");
        QTest::addColumn<bool>("profileFlag");
        QTest::addColumn<int>("heartsAfter");
        QTest::newRow("unused") << false << false << 5;
        QTest::newRow("used in this lesson") << true << false << 0;
        QTest::newRow("used before") << false << true << 0;
    }
    void freeRefill()
    {
        QFETCH(bool, lessonFlag);
        QFETCH(bool, profileFlag);
        QFETCH(int, heartsAfter);
        SetHearts(0);
        Player::profile.gameSettings.isFreeRefillUsed = profileFlag;
        Player::SaveProfileDataOnLocal();
        RecordingBar bar;
        bar.freeRefillUsed = lessonFlag;
        FreeRefillSliderController panel;
        panel.progressBarController = &bar;
        panel.Show();
        QVERIFY(bar.ellipse);
        panel.FeelWithFreeHearts();
        panel.FeelWithFreeHearts();
        QCOMPARE(Player::profile.gameSettings.hearts, heartsAfter);
        QCOMPARE(Saved().hearts, heartsAfter);
        QCOMPARE(sound.Count("correct"), heartsAfter == 5 ? 1 : 0);
        QCOMPARE(sound.Count("tap"), 1);
        if (heartsAfter == 5) {
            QVERIFY(bar.freeRefillUsed);
            QVERIFY(Saved().isFreeRefillUsed);
            QCOMPARE(bar.calls, QStringList{"UpdateHearts"});
        }
        QVERIFY(panel.IsClosing());
        QVERIFY(!bar.ellipse);
        panel.CloseFinished();
        QVERIFY(!panel.IsShown());
    }

    // The gift overlay slides in with the correct-answer sound; its button starts the first
    // question once and the overlay is gone after its slide out.
    void giftOverlay()
    {
        RecordingLesson lesson;
        UnlimitedHeartsController gift;
        gift.lessonController = &lesson;
        QSignalSpy slideIn(&gift, &UnlimitedHeartsController::slideIn);
        gift.Show();
        QCOMPARE(slideIn.count(), 1);
        QCOMPARE(sound.Count("correct"), 1);
        QVERIFY(gift.IsEllipseShown());
        gift.StartLesson();
        gift.StartLesson();
        QCOMPARE(lesson.started, 1);
        QCOMPARE(sound.Count("tap"), 1);
        QVERIFY(gift.IsSpent());
        QVERIFY(!gift.IsEllipseShown());
        gift.SlideOutFinished();
        QVERIFY(!gift.IsShown());
        gift.Show();
        QVERIFY(!gift.IsShown());
        QCOMPARE(lesson.started, 1);
    }

    // The earn-a-heart reward's variant, from the profile after the heart was given; each
    // showing slides in with the sound once and changes nothing.
    void earnAHeartReward_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<bool>("unlimited");
        QTest::addColumn<bool>("line1");
        QTest::addColumn<bool>("heart");
        QTest::newRow("3 hearts") << 3 << false << true << true;
        QTest::newRow("5 hearts") << 5 << false << false << true;
        QTest::newRow("unlimited") << 4 << true << false << false;
    }
    void earnAHeartReward()
    {
        QFETCH(int, hearts);
        QFETCH(bool, unlimited);
        QFETCH(bool, line1);
        QFETCH(bool, heart);
        SetHearts(hearts);
        Player::profile.gameSettings.isUnlimitedMode = unlimited;
        HeartExerciseController panel;
        QSignalSpy slideIn(&panel, &HeartExerciseController::slideIn);
        panel.Show();
        QCOMPARE(slideIn.count(), 1);
        QCOMPARE(sound.Count("correct"), 1);
        QCOMPARE(panel.IsLine1Shown(), line1);
        QCOMPARE(panel.IsHeartShown(), heart);
        QCOMPARE(panel.HeartSmallTxt(), heart ? QString::number(hearts) : QString());
        QCOMPARE(Player::profile.gameSettings.hearts, hearts);
    }
};

QTEST_MAIN(RewardPanelsTest)
#include "RewardPanelsTest.moc"
