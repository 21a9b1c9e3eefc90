// The heart panels' controllers without QML: the ad offer before a study and its overlay, the
// ad heart panel, on a scripted rewarded-ads service (watched to the end, closed early, never
// reporting).
#include "RewardPanelsFixture.h"

#include "AdWatchOfferController.h"
#include "AdvertisingController.h"
#include "HeartAdvContoller.h"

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
        InitPanels();
        ads.SetManual(true);
    }
    void cleanup() { CleanupPanels(); }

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
};

QTEST_MAIN(RewardPanelsTest)
#include "RewardPanelsTest.moc"
