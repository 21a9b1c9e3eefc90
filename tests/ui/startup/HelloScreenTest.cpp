// The introduction pages: swipe rules, page changes and the start button.
#include "Breadcrumbs.h"
#include "HelloController.h"
#include "Player.h"
#include "StartupFixture.h"

#include <QSignalSpy>
#include <QtTest>

// Feeds HelloController touches, direct swaps and presses of the start button, without a QML
// scene. A page change has two halves: the controller emits pageSlide with the old page, the new
// page and the x where the old one leaves, and the screen later answers with PageEntering and
// PageSlideOutFinished. FinishSlides plays the screen's part, so between the halves the dots show
// the new page while currentBgId still holds the old one. The audio and scene records come from
// StartupFixture and are set up again for each test.
class HelloScreenTest : public StartupFixture {
    Q_OBJECT

    // The ends of the slides the screen runs for a page change.
    static void FinishSlides(HelloController& hello, const QList<QVariant>& slide)
    {
        // For a slide of {1, 4, 1600} this enters page 4 first and then retires page 1.
        hello.PageEntering(slide[1].toInt());
        hello.PageSlideOutFinished(slide[0].toInt());
    }

private slots:
    void init() { InitFixture(); }
    void cleanup() { CleanupFixture(); }

    void swipeRules_data()
    {
        QTest::addColumn<int>("touches");
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<int>("page");
        QTest::addColumn<qreal>("outX");
        // With a height of 1920 the drag distance is 288, and travel must exceed it: 288 is
        // ignored, 289 turns the page.
        QTest::newRow("288 px does nothing") << 1 << -288.0 << 0.0 << 1 << 0.0;
        QTest::newRow("289 px left: next") << 1 << -289.0 << 0.0 << 2 << -1600.0;
        QTest::newRow("right on page 1: page 4") << 1 << 400.0 << 10.0 << 4 << 1600.0;
        // Sideways travel must be greater than vertical travel, so a tie of 400 and 400 leaves the
        // page alone.
        QTest::newRow("diagonal, equal travel") << 1 << -400.0 << 400.0 << 1 << 0.0;
        QTest::newRow("mostly vertical") << 1 << -300.0 << 500.0 << 1 << 0.0;
        QTest::newRow("two fingers") << 2 << -600.0 << 0.0 << 1 << 0.0;
    }
    void swipeRules()
    {
        QFETCH(int, touches);
        QFETCH(qreal, dx);
        QFETCH(qreal, dy);
        QFETCH(int, page);
        QFETCH(qreal, outX);
        HelloController hello;
        // Set before Show, because the drag distance checked below depends on it.
        hello.screenHeight = 1920;
        hello.Show();
        QCOMPARE(hello.dragDistance, 288);
        QCOMPARE(hello.currentBgId, 1);
        QVERIFY(Breadcrumbs::Lines().contains(QStringLiteral("libc 1")));
        QSignalSpy slides(&hello, &HelloController::pageSlide);
        hello.Touch(HelloController::Began, 500, 900, 1);
        // The final touch reports one finger in every row, so the controller has to remember that
        // a second one was down.
        if (touches > 1)
            hello.Touch(HelloController::Began, 700, 900, touches);
        hello.Touch(HelloController::Moved, 500 + dx / 2, 900 + dy / 2, touches);
        hello.Touch(HelloController::Ended, 500 + dx, 900 + dy, 1);
        if (page == 1) {
            QCOMPARE(slides.size(), 0);
            QCOMPARE(hello.ActiveDot(), 1);
            QVERIFY(hello.IsPageShown(1));
            return;
        }
        QCOMPARE(slides.size(), 1);
        // The extra parentheses keep the macro from splitting the list at its commas.
        QCOMPARE(slides[0], (QList<QVariant>{1, page, outX}));
        // The markers change at once; the page when its slide-in begins.
        QCOMPARE(hello.ActiveDot(), page);
        QCOMPARE(hello.currentBgId, 1);
        FinishSlides(hello, slides[0]);
        QCOMPARE(hello.currentBgId, page);
        QVERIFY(hello.IsPageShown(page));
        QVERIFY(!hello.IsPageShown(1));
    }

    void pagesWrapAround_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("to");
        QTest::addColumn<qreal>("outX");
        QTest::newRow("left on page 4") << 4 << true << 1 << -1600.0;
        QTest::newRow("right on page 1") << 1 << false << 4 << 1600.0;
        QTest::newRow("right on page 3") << 3 << false << 2 << 1600.0;
    }
    void pagesWrapAround()
    {
        QFETCH(int, from);
        QFETCH(bool, left);
        QFETCH(int, to);
        QFETCH(qreal, outX);
        HelloController hello;
        // Reaches the starting page through the slide callbacks alone, as a new controller begins
        // on page 1.
        if (from != 1) {
            hello.PageEntering(from);
            hello.PageSlideOutFinished(1);
        }
        hello.SaveCoordinates();
        QCOMPARE(hello.currentBgId, from);
        QSignalSpy slides(&hello, &HelloController::pageSlide);
        left ? hello.SwapLeft() : hello.SwapRight();
        QCOMPARE(slides.size(), 1);
        QCOMPARE(slides[0], (QList<QVariant>{from, to, outX}));
        FinishSlides(hello, slides[0]);
        QCOMPARE(hello.currentBgId, to);
        // One flag per page, and only the target may be true: page 2 gives false, true, false,
        // false.
        QCOMPARE(hello.ShownPages(), (QVariantList{to == 1, to == 2, to == 3, to == 4}));
    }

    void beginRoutesByFirstLaunchDate()
    {
        ScreenController list;
        HelloController hello;
        hello.selectLanguage = &list;
        hello.Show();
        // With no first launch date stored, Begin leads to the language list and loads no scene.
        hello.Begin();
        QVERIFY(list.IsShown());
        QVERIFY(!hello.IsShown());
        QCOMPARE(audio.PlayedClips().size(), 1);
        QVERIFY(scenes.loaded.isEmpty());
        Player::SetGameFirstLaunchDate();
        hello.Show();
        // Hidden again so that the last check would notice Begin reopening it.
        list.Hide();
        hello.Begin();
        QCOMPARE(scenes.loaded, QStringList{QStringLiteral("Game")});
        QVERIFY(!list.IsShown());
    }
};

QTEST_MAIN(HelloScreenTest)
#include "HelloScreenTest.moc"
