// The shop panel, its heart cards and its free chest, on a stand-in header and scripted videos:
// the looks by the profile, the refill checked when tapped, the chest by time on a test clock,
// its time stored before its video, every reward saved at once.
#include "HeartsShopFixture.h"

#include "AdWatchOfferController.h"
#include "AdvertisingController.h"
#include "ChestController.h"
#include "CrystalsInChestController.h"
#include "HeartAdvContoller.h"
#include "HeartCardControllers.h"
#include "ShopController.h"

#include <QSignalSpy>
#include <QtTest>

class ShopTest : public HeartsShopFixture {
    Q_OBJECT

    std::unique_ptr<ShopController> shop;
    std::unique_ptr<HeartRefillController> refillCard;
    std::unique_ptr<FreeHeartController> freeHeartCard;
    std::unique_ptr<ChestController> chest;
    std::unique_ptr<AdvertisingController> overlay;
    std::unique_ptr<CrystalsInChestController> result;

    // The shop and its cards as the scene wires them; the cards are shown with the shop.
    void OpenShop()
    {
        shop = std::make_unique<ShopController>();
        refillCard = std::make_unique<HeartRefillController>();
        freeHeartCard = std::make_unique<FreeHeartController>();
        chest = std::make_unique<ChestController>();
        overlay = std::make_unique<AdvertisingController>();
        result = std::make_unique<CrystalsInChestController>();
        overlay->crystalInChestController = result.get();
        result->advertisingController = overlay.get();
        shop->profileHeaderController = &header;
        shop->heartRefillController = refillCard.get();
        shop->freeHeartController = freeHeartCard.get();
        shop->shopScene = shop.get();
        refillCard->shopController = freeHeartCard->shopController = chest->shopController = shop.get();
        chest->advertisingController = overlay.get();
        shop->Show();
        refillCard->Show();
        freeHeartCard->Show();
        chest->Show();
    }
    void ClaimedSecondsAgo(qint64 seconds) { store.SetString(PrefKeys::FreeChestRequestTime, SecondsAgo(seconds)); }

private slots:
    void init() { InitHeartsShop(); }
    void cleanup()
    {
        chest.reset();
        result.reset();
        overlay.reset();
        freeHeartCard.reset();
        refillCard.reset();
        shop.reset();
        CleanupHeartsShop();
    }

    void cardsShowTheProfile_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<int>("crystals");
        QTest::addColumn<bool>("enough");
        QTest::addColumn<bool>("notEnough");
        QTest::addColumn<bool>("refillFull");
        QTest::addColumn<bool>("watchAd");
        QTest::newRow("5 hearts") << 5 << 1000 << false << false << true << false;
        QTest::newRow("3 hearts, 349 crystals") << 3 << 349 << false << true << false << true;
        QTest::newRow("3 hearts, 350 crystals") << 3 << 350 << true << false << false << true;
        QTest::newRow("0 hearts, 0 crystals") << 0 << 0 << false << true << false << true;
    }
    void cardsShowTheProfile()
    {
        QFETCH(int, hearts);
        QFETCH(int, crystals);
        GiveLearner(hearts, crystals);
        OpenShop();
        QCOMPARE(shop->Crystals(), crystals);
        QTEST(refillCard->PriceEnough(), "enough");
        QTEST(refillCard->PriceNotEnough(), "notEnough");
        QTEST(refillCard->FullHearts(), "refillFull");
        QTEST(freeHeartCard->WatchAdShown(), "watchAd");
        QCOMPARE(refillCard->Price(), 350);
    }

    // The card's refill is checked when tapped: never below 0 crystals, never unpaid hearts.
    void refillCardIsCheckedWhenTapped_data()
    {
        QTest::addColumn<int>("crystals");
        QTest::addColumn<int>("balanceAfterShow");
        QTest::addColumn<int>("taps");
        QTest::addColumn<int>("heartsAfter");
        QTest::addColumn<int>("crystalsAfter");
        QTest::newRow("too few crystals") << 349 << 349 << 1 << 3 << 349;
        QTest::newRow("exactly 350") << 350 << 350 << 1 << 5 << 0;
        QTest::newRow("a double tap with exactly 350") << 350 << 350 << 2 << 5 << 0;
        QTest::newRow("a double tap with 1000") << 1000 << 1000 << 2 << 5 << 650;
        QTest::newRow("a card drawn before the balance fell") << 500 << 200 << 1 << 3 << 200;
    }
    void refillCardIsCheckedWhenTapped()
    {
        QFETCH(int, crystals);
        QFETCH(int, balanceAfterShow);
        QFETCH(int, taps);
        QFETCH(int, heartsAfter);
        QFETCH(int, crystalsAfter);
        GiveLearner(3, crystals);
        OpenShop();
        Player::profile.gameSettings.crystals = balanceAfterShow;
        sound.played.clear();

        for (int k = 0; k < taps; ++k)
            refillCard->Refill();

        const bool paid = heartsAfter == 5;
        QCOMPARE(Player::profile.gameSettings.hearts, heartsAfter);
        QCOMPARE(Player::profile.gameSettings.crystals, crystalsAfter);
        QCOMPARE(sound.played, QStringList(taps, QStringLiteral("tap"))); // no reward sound
        QCOMPARE(header.calls.count("UpdateHearts"), paid ? 1 : 0);
        if (paid) {
            QCOMPARE(shop->Crystals(), crystalsAfter);
            QCOMPARE(header.heartsText, QStringLiteral("5"));
            QVERIFY(refillCard->FullHearts());
            QVERIFY(!freeHeartCard->WatchAdShown());
            QCOMPARE(Stored().hearts, 5);
            QCOMPARE(Stored().crystals, crystalsAfter);
        } else {
            QCOMPARE(Stored().crystals, crystals);
            QVERIFY(!refillCard->PriceEnough());
        }
    }

    // The free-heart card's video through the header's ad heart panel: the heart saved at once,
    // the cards redrawn when the panel's no thanks runs the card's continue action; a video not
    // finished gives nothing and leaves the card usable; no video at full hearts.
    void freeHeartCardAd_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<bool>("finished");
        QTest::addColumn<int>("videos"); // -1: one video that never reports
        QTest::newRow("4 hearts, finished") << 4 << true << 1;
        QTest::newRow("4 hearts, closed early") << 4 << false << 1;
        QTest::newRow("4 hearts, never reports") << 4 << false << -1;
        QTest::newRow("5 hearts: no video") << 5 << true << 0;
    }
    void freeHeartCardAd()
    {
        QFETCH(int, hearts);
        QFETCH(bool, finished);
        QFETCH(int, videos);
        GiveLearner(hearts, 500);
        HeartAdvContoller heartAdv;
        header.heartAdvController = &heartAdv;
        OpenShop();
        ads.Push(finished);
        ads.SetManual(videos < 0);
        videos = std::abs(videos);

        freeHeartCard->WatchAd();
        Spin(30);
        QCOMPARE(ads.Shows(), videos);
        const int heartsAfter = hearts + (finished && videos ? 1 : 0);
        QCOMPARE(Player::profile.gameSettings.hearts, heartsAfter);
        QCOMPARE(Stored().hearts, heartsAfter);
        QCOMPARE(heartAdv.IsShown(), finished && videos > 0);
        QCOMPARE(freeHeartCard->WatchAdShown(), hearts < 5); // the cards wait for no thanks

        if (heartAdv.IsShown()) {
            heartAdv.nothanks();
            QCOMPARE(header.heartsText, QStringLiteral("5"));
            QVERIFY(!freeHeartCard->WatchAdShown());
            QVERIFY(refillCard->FullHearts());
            QCOMPARE(shop->Crystals(), 500);
        } else if (hearts < 5) {
            freeHeartCard->WatchAd(); // still usable: another video
            QCOMPARE(ads.Shows(), 2);
        }
    }

    // The free-heart card's continue action after the ad heart panel: the header and both cards.
    void freeHeartCardCloseRewardRedrawsHeaderAndCards()
    {
        GiveLearner(4, 500);
        OpenShop();
        QVERIFY(freeHeartCard->WatchAdShown());
        QVERIFY(refillCard->PriceEnough());
        Player::profile.gameSettings.hearts = 5; // the ad heart panel gave its heart
        freeHeartCard->CloseReward();
        QCOMPARE(header.calls.count("UpdateHearts"), 1);
        QCOMPARE(header.heartsText, QStringLiteral("5"));
        QVERIFY(!freeHeartCard->WatchAdShown());
        QVERIFY(refillCard->FullHearts());
        QCOMPARE(shop->Crystals(), 500);
    }

    // Each show: the look, the list to its top, the fade and the balance; the tab bar hides the
    // shop and brings the button's panel to the front, the shop's own button shows it afresh.
    void showStepsAndTabBar()
    {
        GiveLearner(5, 10);
        ScreenController home;
        shop = std::make_unique<ShopController>();
        shop->homeScene = &home;
        shop->shopScene = shop.get();
        QSignalSpy top(shop.get(), &ShopController::scrollToTop);
        QSignalSpy fade(shop.get(), &ScreenController::slowNavigation);
        shop->Show();
        QCOMPARE(top.count(), 1);
        QCOMPARE(fade.count(), 1);
        QVERIFY(IsScreenFade(fade.at(0)));
        QCOMPARE(shop->Crystals(), 10);

        Player::profile.gameSettings.crystals = 40;
        shop->OpenScene(shop->shopScene);
        QVERIFY(shop->IsShown());
        QCOMPARE(top.count(), 2);
        QCOMPARE(shop->Crystals(), 40);

        sound.played.clear();
        shop->OpenScene(shop->homeScene);
        QVERIFY(!shop->IsShown());
        QVERIFY(home.IsShown());
        QVERIFY(home.StackOrder() > shop->StackOrder());
        QCOMPARE(sound.played, QStringList{"tap"});
    }

    // The chest by time on a test clock: the card's state after its show and first check.
    void chestByTime_data()
    {
        QTest::addColumn<QString>("claimed"); // "" never, else seconds ago (negative: ahead)
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("offer");
        QTest::addColumn<int>("minutes");
        QTest::newRow("never claimed") << "" << true << true << -1;
        QTest::newRow("30 min 10 s ago") << "1810" << false << false << 29;
        QTest::newRow("59 minutes ago: under 2 minutes left, the first check offers") << "3540" << false << true << -1;
        QTest::newRow("57 minutes ago") << "3420" << false << false << 3;
        QTest::newRow("60 minutes ago") << "3600" << true << true << -1;
        QTest::newRow("clock set back: 2 h 30 min left shows 30") << "-5400" << false << false << 30;
        QTest::newRow("clock set back: 1 h 1 min left stays spent") << "-60" << false << false << 1;
    }
    void chestByTime()
    {
        QFETCH(QString, claimed);
        QFETCH(bool, available);
        QFETCH(bool, offer);
        QFETCH(int, minutes);
        GiveLearner(5, 0);
        if (!claimed.isEmpty())
            ClaimedSecondsAgo(claimed.toLongLong());
        OpenShop();
        QCOMPARE(chest->IsFreeChestAvailable(), available);
        QCOMPARE(chest->Offer(), offer);
        QCOMPARE(chest->CheckRunning(), !offer);
        if (!offer)
            QCOMPARE(chest->MinutesLeft(), minutes);
    }

    // The countdown runs every second while the chest is spent and offers it again with under
    // 2 minutes left; hiding the card stops it.
    void chestCountdownByTheSecond()
    {
        GiveLearner(5, 0);
        ClaimedSecondsAgo(57 * 60 - 1); // 3 min 1 s left
        OpenShop();
        QCOMPARE(chest->MinutesLeft(), 3);
        SetNow(now.addSecs(2));
        QTRY_COMPARE_WITH_TIMEOUT(chest->MinutesLeft(), 2, 2500);
        QVERIFY(!chest->Offer());
        SetNow(now.addSecs(60)); // 1 min 59 s left
        QTRY_VERIFY_WITH_TIMEOUT(chest->Offer(), 2500);
        QVERIFY(!chest->CheckRunning());

        ClaimedSecondsAgo(10);
        chest->Hide();
        chest->Show();
        QVERIFY(chest->CheckRunning());
        chest->Hide();
        QVERIFY(!chest->CheckRunning());
    }

    // A claim stores its time before the video starts; a finished video adds 15 to 29
    // crystals, saved at once, and shows the result panel in the overlay.
    void chestClaimAndReward()
    {
        GiveLearner(5, 100);
        OpenShop();
        QVERIFY(chest->Offer());
        int askedLo = 0, askedHi = 0;
        Hearts::SetRandomDraw([&](int lo, int hi) {
            askedLo = lo;
            askedHi = hi;
            return 23;
        });
        ads.SetManual(true);
        sound.played.clear();

        chest->ClaimChest();
        QVERIFY(ads.Pending());
        QCOMPARE(Player::GetFreeChestRequestTime(), TimeFormat::FormatDateTime(now));
        QVERIFY(!chest->Offer());
        QVERIFY(chest->CheckRunning());
        QCOMPARE(sound.played, QStringList{"tap"});

        ads.Complete(true);
        QCOMPARE(askedLo, 15);
        QCOMPARE(askedHi, 29);
        QCOMPARE(Player::profile.gameSettings.crystals, 123);
        QCOMPARE(Stored().crystals, 123);
        QCOMPARE(shop->Crystals(), 123);
        QVERIFY(overlay->IsShown());
        QVERIFY(result->IsShown());
        QCOMPARE(result->RandomCrystalAmount(), 23);
        QCOMPARE(result->Crystals(), 123);
        QVERIFY(!chest->Offer());

        result->Close();
        QVERIFY(!result->IsShown());
        QVERIFY(!overlay->IsShown());
    }

    // A video closed early, failing, or with no ad service gives nothing; the chest stays spent
    // and counts down from 59; the shop stays usable.
    void chestVideoNotWatched_data()
    {
        QTest::addColumn<int>("how"); // 0 closed early, 1 no ad service
        QTest::newRow("closed early") << 0;
        QTest::newRow("no ad service") << 1;
    }
    void chestVideoNotWatched()
    {
        QFETCH(int, how);
        GiveLearner(3, 400);
        OpenShop();
        if (how == 0)
            ads.Push(false);
        else
            Services::SetAds(nullptr);
        chest->ClaimChest();
        Spin(50);
        QCOMPARE(Player::profile.gameSettings.crystals, 400);
        QCOMPARE(Stored().crystals, 400);
        QVERIFY(!result->IsShown());
        QVERIFY(!chest->Offer());
        QVERIFY(!Player::GetFreeChestRequestTime().isEmpty());
        SetNow(now.addSecs(1));
        chest->NewChestIsAvailable();
        QCOMPARE(chest->MinutesLeft(), 59);

        refillCard->Refill(); // the shop still works
        QCOMPARE(Player::profile.gameSettings.crystals, 50);
    }

    // A video that never reports: the card is spent, a second claim starts nothing, the rest of
    // the shop works; a report after the card is gone gives nothing.
    void chestVideoNeverReporting()
    {
        GiveLearner(3, 400);
        OpenShop();
        ads.SetManual(true);
        chest->ClaimChest();
        chest->ClaimChest();
        QCOMPARE(ads.Shows(), 1);
        QVERIFY(!chest->Offer());
        refillCard->Refill();
        QCOMPARE(Player::profile.gameSettings.hearts, 5);

        chest.reset();
        ads.Complete(true);
        QCOMPARE(Player::profile.gameSettings.crystals, 50);
        QVERIFY(!result->IsShown());
    }

    // A completed video reported twice gives its crystals once.
    void chestRewardOncePerClaim()
    {
        GiveLearner(5, 0);
        OpenShop();
        Hearts::SetRandomDraw([](int, int) { return 15; });
        ads.SetManual(true);
        chest->ClaimChest();
        ads.Complete(true);
        chest->GiveCrystals(true);
        QCOMPARE(Player::profile.gameSettings.crystals, 15);
    }
};

QTEST_MAIN(ShopTest)
#include "ShopTest.moc"
