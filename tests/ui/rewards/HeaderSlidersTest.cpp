// The three sliders below the hub header, on a stand-in header: what each shows, the refill for
// crystals (checked in the operation, saved at once) and the hearts-mode switches.
#include "HeartsShopFixture.h"

#include "HeartAdvContoller.h"
#include "HeartSliderController.h"
#include "NoHeartSliderController.h"
#include "PremiumSliderController.h"
#include "Theme.h"
#include "platform/NightMode.h"

#include <QtTest>

class HeaderSlidersTest : public HeartsShopFixture {
    Q_OBJECT

    // A slider on the stand-in header, shown as the header shows it.
    template <typename Slider> std::unique_ptr<Slider> Open()
    {
        auto slider = std::make_unique<Slider>();
        slider->SetProfileHeaderController(&header);
        slider->Show();
        return slider;
    }

private slots:
    void init() { InitHeartsShop(); }
    void cleanup() { CleanupHeartsShop(); }

    void fiveHeartSliderShowsTheProfile_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<int>("crystals");
        QTest::addColumn<int>("refillStartedSecondsAgo"); // -1: no period running
        QTest::addColumn<int>("heartsShown");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("ad");
        QTest::addColumn<bool>("refill");
        QTest::addColumn<QString>("hint");
        QTest::newRow("5 hearts, 500 crystals") << 5 << 500 << -1 << 5 << true << false << false << "";
        QTest::newRow("3 hearts, 349 crystals") << 3 << 349 << 600 << 3 << false << true << false << "IN_4_HOUR";
        QTest::newRow("3 hearts, 350 crystals") << 3 << 350 << 600 << 3 << false << true << true << "IN_4_HOUR";
        QTest::newRow("30 minutes into the period") << 3 << 0 << 30 * 60 << 3 << false << true << false << "IN_4_HOUR";
        QTest::newRow("3 h 59 min into the period") << 3 << 0 << 3 * 3600 + 59 * 60 << 3 << false << true << false << "IN_1_HOUR";
        QTest::newRow("exactly 2 h into the period") << 3 << 0 << 2 * 3600 << 3 << false << true << false << "IN_2_HOUR";
        QTest::newRow("a start in the future") << 3 << 0 << -3600 << 3 << false << true << false << "IN_4_HOUR";
        // The timed refill runs first: a heart that came back is counted in what is shown.
        QTest::newRow("4 hearts, a period over") << 4 << 400 << 4 * 3600 + 60 << 5 << true << false << false << "";
        QTest::newRow("2 hearts, a period over") << 2 << 400 << 4 * 3600 + 60 << 3 << false << true << true << "IN_4_HOUR";
    }
    void fiveHeartSliderShowsTheProfile()
    {
        QFETCH(int, hearts);
        QFETCH(int, crystals);
        QFETCH(int, refillStartedSecondsAgo);
        QFETCH(int, heartsShown);
        QFETCH(bool, full);
        QFETCH(bool, ad);
        QFETCH(bool, refill);
        QFETCH(QString, hint);
        GiveLearner(hearts, crystals);
        if (refillStartedSecondsAgo != -1)
            Player::SetHeartRefillStartTime(SecondsAgo(refillStartedSecondsAgo));

        auto slider = Open<HeartSliderController>();
        QCOMPARE(header.calls.value(0), QStringLiteral("FillFreeHearts"));
        QCOMPARE(slider->Crystals(), crystals);
        QCOMPARE(slider->Hearts(), heartsShown);
        QCOMPARE(slider->FullHearts(), full);
        QCOMPARE(slider->AdEnabled(), ad);
        QCOMPARE(slider->RefillEnabled(), refill);
        if (!full)
            QCOMPARE(slider->NextHourKey(), hint);
    }

    // The refill takes 350 crystals for five hearts only when the balance and the hearts allow
    // it at the moment of the tap, whatever the button showed.
    void refillIsCheckedWhenTapped_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<int>("crystals");
        QTest::addColumn<int>("balanceAfterShow"); // the balance changed elsewhere after the show
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("heartsAfter");
        QTest::addColumn<int>("crystalsAfter");
        QTest::newRow("too few crystals") << 3 << 349 << 349 << 1 << 3 << 349;
        QTest::newRow("exactly 350") << 3 << 350 << 350 << 1 << 5 << 0;
        QTest::newRow("a double tap pays once") << 3 << 700 << 700 << 2 << 5 << 350;
        QTest::newRow("a double tap with exactly 350") << 3 << 350 << 350 << 2 << 5 << 0;
        QTest::newRow("a stale button after the balance fell") << 3 << 400 << 100 << 1 << 3 << 100;
        QTest::newRow("full hearts") << 5 << 900 << 900 << 1 << 5 << 900;
    }
    void refillIsCheckedWhenTapped()
    {
        QFETCH(int, hearts);
        QFETCH(int, crystals);
        QFETCH(int, balanceAfterShow);
        QFETCH(int, taps);
        QFETCH(int, heartsAfter);
        QFETCH(int, crystalsAfter);
        GiveLearner(hearts, crystals);
        auto slider = Open<HeartSliderController>();
        Player::profile.gameSettings.crystals = balanceAfterShow;
        header.calls.clear();
        sound.played.clear();

        for (int k = 0; k < taps; ++k)
            slider->Refill();

        const bool paid = heartsAfter != hearts;
        QCOMPARE(Player::profile.gameSettings.hearts, heartsAfter);
        QCOMPARE(Player::profile.gameSettings.crystals, crystalsAfter);
        QVERIFY(Player::profile.gameSettings.crystals >= 0);
        QCOMPARE(sound.Count("tap"), taps);
        QCOMPARE(sound.Count("correct"), paid ? 1 : 0);
        QCOMPARE(header.calls.count("UpdateHearts"), paid ? 1 : 0);
        QCOMPARE(slider->Crystals(), crystalsAfter);
        QCOMPARE(slider->FullHearts(), heartsAfter >= 5);
        QCOMPARE(slider->RefillEnabled(), heartsAfter < 5 && crystalsAfter >= 350);
        QVERIFY(slider->IsShown()); // the slider stays open
        if (paid) {
            QCOMPARE(header.heartsText, QStringLiteral("5"));
            QCOMPARE(Stored().hearts, 5);
            QCOMPARE(Stored().crystals, crystalsAfter);
        }
    }

    // The ad button through the ad heart panel: a finished video's heart saved at once, the
    // slider closed by the panel's no thanks; a video closed early, failing or never reporting
    // gives nothing and leaves the slider usable; none at full hearts.
    void adFromTheSlider_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<int>("report"); // 1 finished, 0 closed early, -1 never reports, -2 no ad service
        QTest::addColumn<int>("heartsAfter");
        QTest::addColumn<int>("videos");
        QTest::newRow("finished at 4 hearts") << 4 << 1 << 5 << 1;
        QTest::newRow("finished at 0 hearts") << 0 << 1 << 1 << 1;
        QTest::newRow("closed early") << 3 << 0 << 3 << 1;
        QTest::newRow("never reports") << 3 << -1 << 3 << 1;
        QTest::newRow("no ad service") << 3 << -2 << 3 << 0;
        QTest::newRow("full hearts: no video") << 5 << 1 << 5 << 0;
    }
    void adFromTheSlider()
    {
        QFETCH(int, hearts);
        QFETCH(int, report);
        QFETCH(int, heartsAfter);
        QFETCH(int, videos);
        GiveLearner(hearts, 1000);
        HeartAdvContoller heartAdv;
        header.heartAdvController = &heartAdv;
        auto slider = Open<HeartSliderController>();
        slider->heartAdvContoller = &heartAdv;
        header.calls.clear();
        if (report == -1)
            ads.SetManual(true);
        if (report == -2)
            Services::SetAds(nullptr);
        if (report == 0)
            ads.Push(false);

        slider->WatchAd();
        Spin(30);
        QCOMPARE(ads.Shows(), videos);
        QCOMPARE(Player::profile.gameSettings.hearts, heartsAfter);
        QCOMPARE(Stored().hearts, heartsAfter); // saved at once: a kill now keeps the heart
        QCOMPARE(heartAdv.IsShown(), report == 1 && videos == 1);
        QVERIFY(header.calls.isEmpty()); // the slider stays until the panel's no thanks

        if (heartAdv.IsShown()) {
            heartAdv.nothanks();
            QCOMPARE(header.calls, (QStringList{"UpdateHearts", "CloseHeartSlider"}));
            QCOMPARE(header.heartsText, QString::number(heartsAfter));
            return;
        }
        // The slider is still usable: its refill works and, below five, another video starts.
        QVERIFY(slider->IsShown());
        slider->Refill();
        QCOMPARE(Player::profile.gameSettings.hearts, 5);
        QCOMPARE(Player::profile.gameSettings.crystals, hearts < 5 ? 650 : 1000);
    }

    void fiveHeartSliderButtonsCallTheHeader()
    {
        GiveLearner(3, 0);
        auto slider = Open<HeartSliderController>();
        header.calls.clear();
        sound.played.clear();

        slider->Practice();
        QCOMPARE(header.calls, QStringList{"StartEarnHeartExercise"});
        QCOMPARE(sound.played, QStringList{"tap"});

        header.calls.clear();
        slider->CloseReward();
        QCOMPARE(header.calls, (QStringList{"UpdateHearts", "CloseHeartSlider"}));
    }

    // Unlimited mode on from the five-heart slider and off again from the unlimited-mode slider:
    // the setting saved each time, the header's text following.
    void unlimitedModeOnAndOffFromTheSliders()
    {
        GiveLearner(2, 100);
        auto hearts = Open<HeartSliderController>();
        header.calls.clear();
        hearts->EnableUnlimitedMode();
        QCOMPARE(header.calls, QStringList{"EnableUnlimitedMode"});
        QVERIFY(Player::profile.gameSettings.isUnlimitedMode);
        QVERIFY(Stored().isUnlimitedMode);
        QCOMPARE(header.heartsText, QStringLiteral("∞"));

        auto premium = Open<PremiumSliderController>();
        header.calls.clear();
        sound.played.clear();
        premium->DisableUnlimitedMode();
        QCOMPARE(header.calls, QStringList{"DisableUnlimitedMode"});
        QCOMPARE(sound.played, QStringList{"tap"});
        QVERIFY(!Player::profile.gameSettings.isUnlimitedMode);
        QVERIFY(!Stored().isUnlimitedMode);
        QCOMPARE(header.heartsText, QStringLiteral("2"));
        QCOMPARE(Player::profile.gameSettings.hearts, 2);

        header.calls.clear();
        premium->Close();
        QCOMPARE(header.calls, QStringList{"ClosePremiumSlider"});
    }

    // The unlimited-mode and no-hearts sliders show the balance of the moment each time.
    void otherSlidersShowTheBalanceEachTime()
    {
        GiveLearner(0, 120);
        auto premium = Open<PremiumSliderController>();
        auto noHearts = Open<NoHeartSliderController>();
        QCOMPARE(premium->Crystals(), 120);
        QCOMPARE(noHearts->Crystals(), 120);

        Player::profile.gameSettings.crystals = 377;
        premium->Hide();
        noHearts->Hide();
        premium->Show();
        noHearts->Show();
        QCOMPARE(premium->Crystals(), 377);
        QCOMPARE(noHearts->Crystals(), 377);
    }

    void noHeartSliderButtonsCallTheHeader()
    {
        GiveLearner(0, 0);
        auto slider = Open<NoHeartSliderController>();
        sound.played.clear();
        slider->EarnMore();
        slider->NoThanks();
        QCOMPARE(header.calls, (QStringList{"ShowEarnHeartOptions", "CloseNoHeartSlider"}));
        QCOMPARE(sound.played, (QStringList{"tap", "tap"}));
    }

    // The night look comes with every show.
    void eachShowTakesTheLookOfTheMoment()
    {
        GiveLearner(3, 0);
        NightMode::SetSourceForTests([] { return true; });
        auto slider = Open<HeartSliderController>();
        QVERIFY(Theme::instance()->Night());
        NightMode::SetSourceForTests([] { return false; });
        slider->Hide();
        slider->Show();
        QVERIFY(!Theme::instance()->Night());
    }
};

QTEST_MAIN(HeaderSlidersTest)
#include "HeaderSlidersTest.moc"
