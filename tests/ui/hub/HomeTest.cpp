// The home menu and the tab bar: the panel switch, the tabs' looks, the date line, the
// fix-mistakes count and the day/night toggle.
#include "GameFixture.h"

#include "FooterController.h"
#include "Theme.h"
#include "platform/NightMode.h"

#include <QtTest>

class HomeTest : public GameFixture {
    Q_OBJECT

private slots:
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
        for (int tab = 1; tab <= 5; ++tab)
            QCOMPARE(footer.TabImage(tab), tab == active ? base[tab - 1] + "_active" : base[tab - 1]);
        QCOMPARE(footer.TabImage(0), QString());
        QCOMPARE(footer.TabImage(6), QString());
    }

    void footerTakesTheLookWhenShown()
    {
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
        other.BringToFront();
        FooterController::SwitchPanel(&own, &target);
        QCOMPARE(sound.Count("tap"), 1);
        QVERIFY(!own.IsShown());
        QVERIFY(target.IsShown());
        QCOMPARE(target.shows, 1);
        QVERIFY(target.StackOrder() > other.StackOrder());

        FooterController::SwitchPanel(&target, &target);
        QCOMPARE(sound.Count("tap"), 2);
        QVERIFY(target.IsShown());
        QCOMPARE(target.shows, 2);
    }
};

QTEST_MAIN(HomeTest)
#include "HomeTest.moc"
