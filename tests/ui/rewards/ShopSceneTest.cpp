// The shop panel and the header's heart sliders drawn offscreen in a small harness (the shop, a
// stand-in header with the three sliders over its membrane, a stand-in ad overlay with the
// chest's result panel), by day and at night, driven by taps; screenshots in the build folder.
#include "HeartsShopFixture.h"

#include "ChestController.h"
#include "CrystalsInChestController.h"
#include "HeartAdvContoller.h"
#include "HeartSliderController.h"
#include "NoHeartSliderController.h"
#include "PremiumSliderController.h"
#include "ShopController.h"
#include "Theme.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"

#include <QDir>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// Loads real QML panels with their controllers, taps them like a learner would, and compares the
// profile, the shown texts and the calls made on the header. Before each data row init makes a new
// engine and window; the test then sets hearts and crystals with GiveLearner, loads the harness
// with Start and opens panels through their controllers' Show. Taps travel through the window to
// the QML, whose controllers change the shared Player profile, while the fixture supplies the
// header, the ads, the sounds and the clock. That header only records requests to close or swap a
// slider, so the tests do the hiding and showing themselves.
Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(rewardsPlugin)

namespace {
// The name header is no id in here: it is the context property Start sets, so it must exist before
// this text is loaded. The z values set who covers whom: bar 50, membrane 60, sliders 70, ad heart
// panel 90, overlay from 100 up by its stack order. The objectName values, here and inside the
// panels, are what Find looks up.
const QByteArray harness = R"(
import QtQuick
import rewards
import ui

Item {
    width: 1080; height: 1920

    ScreenPanel { id: home; objectName: "home"; anchors.fill: parent; controller: ScreenController {} }
    ShopPanel {
        id: shop
        homeScene: home.controller
        profileHeaderController: header
        advertisingController: overlayCtl
    }

    // The header: its bar, its membrane and the sliders it drops.
    Rectangle { width: parent.width; height: 260; color: Theme.lessonBar; z: 50 }
    Rectangle {
        objectName: "membrane"
        anchors.fill: parent
        z: 60
        visible: heartSlider.visible || premiumSlider.visible || noHeartSlider.visible
        color: Theme.membrane
    }
    HeartSlider { id: heartSlider; y: 300; z: 70; profileHeaderController: header; heartAdvController: heartAdv.heartAdv }
    PremiumSlider { id: premiumSlider; y: 300; z: 70; profileHeaderController: header }
    NoHeartSlider { id: noHeartSlider; y: 300; z: 70; profileHeaderController: header }

    HeartAdvPanel { id: heartAdv; z: 90 }

    // The ad overlay with the chest's result panel.
    ScreenPanel {
        id: overlay
        objectName: "overlay"
        anchors.fill: parent
        z: 100 + overlayCtl.stackOrder
        controller: AdvertisingController {
            id: overlayCtl
            crystalInChestController: chestResult.result
        }
        CrystalsInChestPanel { id: chestResult; advertisingController: overlayCtl }
    }
}
)";
} // namespace

// Each private slot is a test, apart from init, cleanup and the _data slots that fill the tables.
// init and cleanup run around every row, so a day row leaves no scene behind for the night row.
class ShopSceneTest : public HeartsShopFixture {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Owns the harness root. Declared after the engine and the window, so even without cleanup it
    // is destroyed before both.
    std::unique_ptr<QQuickItem> canvas;

    // Loads the harness by day or at night and hooks the ad heart panel up to the header. Returns
    // false when the harness yields no item or holds no HeartAdvContoller, so callers wrap it in
    // QVERIFY.
    bool Start(bool night)
    {
        canvas.reset();
        // Set before the harness loads, so the first drawing already has the right look. The
        // lambda copies night because it is called after Start has returned.
        NightMode::SetSourceForTests([night] { return night; });
        engine->rootContext()->setContextProperty(QStringLiteral("header"), &header);
        QQuickItem* item = MakeCanvas(*engine, *window, harness, QUrl(QStringLiteral("qrc:/shoptest/harness.qml")));
        if (!item)
            return false;
        canvas.reset(item);
        // The header only borrows this controller: it belongs to the canvas and is gone once the
        // canvas is reset.
        header.heartAdvController = item->findChild<HeartAdvContoller*>();
        return header.heartAdvController != nullptr;
    }
    // Gives the first object of type T anywhere under the canvas, or null. Subclasses match too,
    // so ask for a concrete controller type, not for ScreenController.
    template <typename T> T* Controller() const { return canvas->findChild<T*>(); }
    // Several names occur more than once, such as fullHearts on both heart cards and germAmountTxt
    // in all three sliders, so pass the enclosing item for those. A null in means the whole
    // canvas.
    QQuickItem* Find(const QString& name, QQuickItem* in = nullptr) const { return FindItem(in ? in : canvas.get(), name); }
    static bool Shown(const QQuickItem* item) { return IsOnScreen(item); }
    // The item's text.
    static QString TextOf(const QQuickItem* item) { return item ? item->property("text").toString() : QString(); }
    // Clicks at the item's centre, so whatever lies on top at that point gets the click. A failed
    // check here leaves Tap only: the test is marked as failed, but its next line still runs.
    void Tap(const QString& name, QQuickItem* in = nullptr)
    {
        QQuickItem* item = Find(name, in);
        QVERIFY2(Shown(item), qPrintable(name));
        // mouseClick wants window coordinates, and mapToScene applies the offsets and scales of
        // all parents to the item's own centre.
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
    }
    void Shot(const QString& name, bool night)
    {
        QTest::qWait(450); // the screen fade
        QVERIFY(SaveShot(*window, QStringLiteral(SCREENSHOT_DIR), name, night));
    }
    // The table shared by the tests that run once by day and once at night.
    static void Nights()
    {
        QTest::addColumn<bool>("night");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }

private slots:
    void init()
    {
        InitHeartsShop();
        UseInterfaceTexts(QStringLiteral("en"));
        RegisterPlatformQml(nullptr);
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(540, 960);
        window->setColor(Qt::black);
        window->show();
    }
    // The order matters: the canvas is drawn in the window and its objects live in the engine, so
    // it goes first. The fixture is cleaned up last because the controllers in the scene still
    // point at its header.
    void cleanup()
    {
        canvas.reset();
        window.reset();
        engine.reset();
        CleanupHeartsShop();
    }

    // The shop with enough crystals, the refill tapped, the chest claimed with its reward, and
    // the spent chest counting down.
    void shopRefillAndChest_data() { Nights(); }
    void shopRefillAndChest()
    {
        QFETCH(bool, night);
        // 350 crystals is exactly the price of a refill, the lowest balance that still counts as
        // enough.
        GiveLearner(3, 350);
        QVERIFY(Start(night));
        auto* shop = Controller<ShopController>();
        QVERIFY(shop);
        shop->Show();
        // Shows that the night source set in Start has reached the theme the panels take their
        // colours from.
        QCOMPARE(Theme::instance()->Night(), night);
        QQuickItem* refill = Find(QStringLiteral("heartRefill"));
        QQuickItem* freeHeart = Find(QStringLiteral("freeHeart"));
        QVERIFY(Shown(Find(QStringLiteral("price_enough"), refill)));
        QVERIFY(!Shown(Find(QStringLiteral("price_notenough"), refill)));
        QVERIFY(Shown(Find(QStringLiteral("watchAdTxt"), freeHeart)));
        QVERIFY(Shown(Find(QStringLiteral("descInto"))));
        QCOMPARE(TextOf(Find(QStringLiteral("crystalAmount"))), QStringLiteral("350"));
        Shot(QStringLiteral("shop-enough"), night);

        Tap(QStringLiteral("refillBtn"));
        QCOMPARE(Player::profile.gameSettings.hearts, 5);
        QCOMPARE(Player::profile.gameSettings.crystals, 0);
        QCOMPARE(TextOf(Find(QStringLiteral("crystalAmount"))), QStringLiteral("0"));
        QVERIFY(Shown(Find(QStringLiteral("fullHearts"), refill)));
        // One refill has to redraw both cards: with 5 hearts the free heart has nothing to offer
        // either.
        QVERIFY(Shown(Find(QStringLiteral("fullHearts"), freeHeart)));
        QVERIFY(!Shown(Find(QStringLiteral("watchAdTxt"), freeHeart)));
        QVERIFY(!Find(QStringLiteral("watchAdBtn"), freeHeart)->property("enabled").toBool());
        QCOMPARE(header.heartsText, QStringLiteral("5"));
        Tap(QStringLiteral("fullHearts"), refill); // the note takes no refill
        QCOMPARE(Player::profile.gameSettings.crystals, 0);
        Shot(QStringLiteral("shop-full"), night);

        // Fixes the chest's random amount before the claim. The balance is 0 after the refill, so
        // 0 + 21 gives 21 both in the profile and in the panel's texts.
        Hearts::SetRandomDraw([](int, int) { return 21; });
        Tap(QStringLiteral("claimBtn"));
        QVERIFY(Shown(Find(QStringLiteral("claimUsed"))));
        // The spent look is there right after the tap, but the result panel has to wait for the
        // video to report, hence the polling check.
        QTRY_VERIFY(Shown(Find(QStringLiteral("crystalInChest"))));
        QCOMPARE(Player::profile.gameSettings.crystals, 21);
        QCOMPARE(TextOf(Find(QStringLiteral("crystalSmallTxt"))), QStringLiteral("21"));
        QCOMPARE(TextOf(Find(QStringLiteral("line1"), Find(QStringLiteral("crystalInChest")))), QStringLiteral("Crystals in the chest: 21"));
        Shot(QStringLiteral("chest-reward"), night);

        Tap(QStringLiteral("btnContinue"));
        QVERIFY(!Shown(Find(QStringLiteral("overlay"))));
        // The chest takes an hour: 60 min less 1 min 15 s leaves 58 min 45 s, shown as 58 whole
        // minutes. Moving the clock redraws nothing by itself; the card's check each second does,
        // so the text is polled.
        SetNow(now.addSecs(75));
        QTRY_COMPARE(TextOf(Find(QStringLiteral("descTimer"))), QStringLiteral("Next chest in 58 min"));
        QVERIFY(!Shown(Find(QStringLiteral("descInto"))));
        Tap(QStringLiteral("claimUsed")); // the spent look claims nothing
        // The one video counted is that of the first claim.
        QCOMPARE(ads.Shows(), 1);
        Shot(QStringLiteral("shop-chest-spent"), night);
    }

    // The shop with too few crystals: the price in its not-enough look takes no refill.
    void shopNotEnough_data() { Nights(); }
    void shopNotEnough()
    {
        QFETCH(bool, night);
        // 349 is one crystal short of the price.
        GiveLearner(2, 349);
        QVERIFY(Start(night));
        Controller<ShopController>()->Show();
        QQuickItem* refill = Find(QStringLiteral("heartRefill"));
        QVERIFY(Shown(Find(QStringLiteral("price_notenough"), refill)));
        QVERIFY(!Shown(Find(QStringLiteral("price_enough"), refill)));
        // Clicks just inside the price's corner instead of its centre. Neither the crystals nor
        // the hearts may change.
        QTest::mouseClick(window.get(), Qt::LeftButton, {},
                          Find(QStringLiteral("price_notenough"), refill)->mapToScene(QPointF(10, 10)).toPoint());
        QCOMPARE(Player::profile.gameSettings.crystals, 349);
        QCOMPARE(Player::profile.gameSettings.hearts, 2);
        Shot(QStringLiteral("shop-not-enough"), night);

        // The free heart: a video, the ad heart panel, its no thanks back to the shop.
        Tap(QStringLiteral("watchAdBtn"), Find(QStringLiteral("freeHeart")));
        QTRY_VERIFY(Shown(Find(QStringLiteral("heartAdvPanel"))));
        // The heart is added as soon as the video is done, 2 + 1 = 3, before no thanks is tapped.
        QCOMPARE(Player::profile.gameSettings.hearts, 3);
        Tap(QStringLiteral("nothanks"), Find(QStringLiteral("heartAdvPanel")));
        QVERIFY(!Shown(Find(QStringLiteral("heartAdvPanel"))));
        QCOMPARE(header.heartsText, QStringLiteral("3"));
        // 3 hearts is still below 5, so the card offers another video.
        QVERIFY(Shown(Find(QStringLiteral("watchAdTxt"), Find(QStringLiteral("freeHeart")))));
    }

    // In the languages with the longest texts every shown text of the sliders and the shop fits:
    // none cut off, and none of a slider's lines drawn over another's.
    void longTextsFit_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : {"de", "ru", "fi", "tl", "el", "ja"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void longTextsFit()
    {
        QFETCH(QString, language);
        // Replaces the English set in init, and comes before Start so that the scene is built with
        // this language.
        UseInterfaceTexts(language);
        GiveLearner(3, 420);
        Player::SetHeartRefillStartTime(SecondsAgo(30 * 60));
        QVERIFY(Start(false));
        // Collects name and text of every shown item under root that reports itself truncated.
        // Items without that property count as not truncated. Comparing the list with an empty one
        // makes a failure print the texts that were cut.
        const auto allFit = [](QQuickItem* root) {
            QStringList cut;
            // A std::function because the lambda calls itself, which it can do only through a
            // named variable captured by reference.
            std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
                if (IsOnScreen(item) && item->property("truncated").toBool())
                    cut << item->objectName() + QStringLiteral(": ") + item->property("text").toString();
                for (QQuickItem* child : item->childItems())
                    walk(child);
            };
            walk(root);
            return cut;
        };
        Controller<ShopController>()->Show();
        QCOMPARE(allFit(Find(QStringLiteral("shop"))), QStringList());
        for (const char* name : {"heartSlider", "premiumSlider", "noHeartSlider"}) {
            // The three sliders have different controller types, so each is reached through its
            // panel's controller property and used as a plain ScreenController.
            auto* panel = qobject_cast<ScreenController*>(Find(QString::fromLatin1(name))->property("controller").value<QObject*>());
            panel->Show();
            QCOMPARE(allFit(Find(QString::fromLatin1(name))), QStringList());
            const QStringList overlapping = OverlappingTexts(Find(QString::fromLatin1(name)));
            QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
            // Saved as heartSlider-de, for example, so the languages do not overwrite each other's
            // pictures.
            QVERIFY(SaveShot(*window, QStringLiteral(SCREENSHOT_DIR), QStringLiteral("%1-%2").arg(QLatin1String(name), language), false));
            // All three sliders sit at the same place and z, so one left open would overlap the
            // next in its picture.
            panel->Hide();
        }
        // With every heart in place the slider's title is the full-hearts message.
        Player::profile.gameSettings.hearts = Hearts::maxAmount;
        auto* hearts = qobject_cast<ScreenController*>(Find(QStringLiteral("heartSlider"))->property("controller").value<QObject*>());
        hearts->Show();
        QVERIFY(Shown(Find(QStringLiteral("heartMsg"))));
        const QStringList overlapping = OverlappingTexts(Find(QStringLiteral("heartSlider")));
        QVERIFY2(overlapping.isEmpty(), qPrintable(overlapping.join(QStringLiteral("; "))));
        hearts->Hide();
        UseInterfaceTexts(QStringLiteral("en"));
    }

    // The shop's own tab shows it afresh with the list at its top; the home tab leaves for home.
    void tabBar()
    {
        GiveLearner(3, 100);
        QVERIFY(Start(false));
        auto* shop = Controller<ShopController>();
        shop->Show();
        QQuickItem* list = Find(QStringLiteral("scrollRect"));
        // The scroll offset and the changed balance are both set behind the panel's back. Only a
        // fresh show brings the list back to 0 and turns the drawn 100 into 130.
        list->setProperty("contentY", 200);
        Player::profile.gameSettings.crystals = 130;
        Tap(QStringLiteral("shopSceneBtn"));
        QVERIFY(shop->IsShown());
        QCOMPARE(list->property("contentY").toInt(), 0);
        QCOMPARE(TextOf(Find(QStringLiteral("crystalAmount"))), QStringLiteral("130"));

        // Drops the sounds of the earlier tap, so the list below holds only the home tab's.
        sound.played.clear();
        Tap(QStringLiteral("homeSceneBtn"));
        QVERIFY(!shop->IsShown());
        QVERIFY(Shown(Find(QStringLiteral("home"))));
        QCOMPARE(sound.played, QStringList{"tap"});
    }

    // The five-heart slider below five hearts, its refill tapped, then at five; the unlimited
    // switch; the unlimited-mode and no-hearts sliders.
    void headerSliders_data() { Nights(); }
    void headerSliders()
    {
        QFETCH(bool, night);
        // 420 crystals pay for one refill and leave 420 - 350 = 70, too few for a second.
        GiveLearner(3, 420);
        // Gives the countdown to the next heart a start time, which the hint text below depends
        // on.
        Player::SetHeartRefillStartTime(SecondsAgo(30 * 60));
        QVERIFY(Start(night));
        Controller<ShopController>()->Show(); // the panel below the header
        auto* hearts = Controller<HeartSliderController>();
        hearts->Show();
        QQuickItem* slider = Find(QStringLiteral("heartSlider"));
        QVERIFY(Shown(Find(QStringLiteral("heartMsg2"), slider)));
        QCOMPARE(TextOf(Find(QStringLiteral("heartMsg2"), slider)), QStringLiteral("Hearts: 3"));
        QCOMPARE(TextOf(Find(QStringLiteral("hint2Txt"), slider)), QStringLiteral("Next heart in 4 hours"));
        QCOMPARE(TextOf(Find(QStringLiteral("germAmountTxt"), slider)), QStringLiteral("420"));
        QCOMPARE(Find(QStringLiteral("btnTv1Txt"), slider)->opacity(), 1.0);
        Shot(QStringLiteral("heart-slider"), night);

        // A video from the slider: the ad heart panel after it, its no thanks closes the slider.
        Tap(QStringLiteral("btnTv"), slider);
        QTRY_VERIFY(Shown(Find(QStringLiteral("heartAdvPanel"))));
        QCOMPARE(Player::profile.gameSettings.hearts, 4);
        // Cleared so that the comparison below covers exactly the calls no thanks makes, in their
        // order: the hearts are updated before the slider is closed.
        header.calls.clear();
        Tap(QStringLiteral("nothanks"), Find(QStringLiteral("heartAdvPanel")));
        QCOMPARE(header.calls, (QStringList{"UpdateHearts", "CloseHeartSlider"}));
        QCOMPARE(header.heartsText, QStringLiteral("4"));
        hearts->Hide(); // the header's part, then the slider opened again
        hearts->Show();
        QCOMPARE(TextOf(Find(QStringLiteral("heartMsg2"), slider)), QStringLiteral("Hearts: 4"));

        Tap(QStringLiteral("btnRefill"), slider);
        // 420 - 350 = 70, and the hearts go from 4 to 5.
        QCOMPARE(Player::profile.gameSettings.crystals, 70);
        QVERIFY(Shown(Find(QStringLiteral("heartMsg"), slider)));
        // At full hearts the video and refill buttons stay visible but dimmed, so opacity is
        // checked here and not whether they are shown.
        QCOMPARE(Find(QStringLiteral("btnTv1Txt"), slider)->opacity(), 0.3);
        QCOMPARE(Find(QStringLiteral("btnRefillTxt"), slider)->opacity(), 0.3);
        QCOMPARE(Find(QStringLiteral("germ"), slider)->opacity(), 0.3);
        Tap(QStringLiteral("btnRefill"), slider); // dimmed: no second refill
        QCOMPARE(Player::profile.gameSettings.crystals, 70);
        Shot(QStringLiteral("heart-slider-full"), night);

        Tap(QStringLiteral("btnPremium"), slider);
        QVERIFY(Player::profile.gameSettings.isUnlimitedMode);
        // Only the last call is compared, since the list was not cleared after the earlier taps.
        QCOMPARE(header.calls.last(), QStringLiteral("EnableUnlimitedMode"));
        hearts->Hide(); // the header's part: the unlimited-mode slider in its place
        Controller<PremiumSliderController>()->Show();
        QQuickItem* premium = Find(QStringLiteral("premiumSlider"));
        QCOMPARE(TextOf(Find(QStringLiteral("germAmountTxt"), premium)), QStringLiteral("70"));
        Shot(QStringLiteral("premium-slider"), night);
        Tap(QStringLiteral("switchBtn"), premium);
        QVERIFY(!Player::profile.gameSettings.isUnlimitedMode);
        Controller<PremiumSliderController>()->Hide();

        // Hearts are set to 0 by hand, the state this slider is meant for; the 70 crystals are
        // still those left by the refill.
        Player::profile.gameSettings.hearts = 0;
        Controller<NoHeartSliderController>()->Show();
        QQuickItem* noHearts = Find(QStringLiteral("noHeartSlider"));
        QCOMPARE(TextOf(Find(QStringLiteral("germAmountTxt"), noHearts)), QStringLiteral("70"));
        Shot(QStringLiteral("no-heart-slider"), night);
        header.calls.clear();
        Tap(QStringLiteral("btnEarnMore"), noHearts);
        // Works right after the other button because the header only notes ShowEarnHeartOptions
        // and leaves the slider open.
        Tap(QStringLiteral("nothanks"), noHearts);
        QCOMPARE(header.calls, (QStringList{"ShowEarnHeartOptions", "CloseNoHeartSlider"}));
    }
};

// Makes the main function with the GUI application that a QQuickWindow needs. The moc include
// below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ShopSceneTest)
#include "ShopSceneTest.moc"
