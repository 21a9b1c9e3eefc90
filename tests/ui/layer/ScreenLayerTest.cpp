// The screen layer: the show step, the reactive day/night theme and themed pictures, the screen
// panel (visibility, stacking, the screen fade), easing names and scene loading.
#include "Easing.h"
#include "SceneLoading.h"
#include "ScreenController.h"
#include "Theme.h"
#include "Utility.h"
#include "VolumeIcons.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// The ui module's plugin is referenced here by name so that a static link keeps it; without that
// reference "import ui" in the snippets built by Make could not be resolved.
Q_IMPORT_QML_PLUGIN(uiPlugin)

namespace {

// Counts how often the show step really runs, as opposed to how often Show is called.
class CountingScreen : public ScreenController {
public:
    int shows = 0;
    void OnShow() override { ++shows; }
};

// Stands in for the real scene loader and only notes the requested names, in order, so a test can
// ask for a scene without loading one.
class Recorder : public SceneLoading {
public:
    QStringList loaded;
    void LoadScene(const QString& name) override { loaded << name; }
};

} // namespace

// The tests share one engine and also the process-wide theme, night source and scene loader.
// Whatever a test changes there must be put back in cleanup, or the next test starts from it.
class ScreenLayerTest : public QObject {
    Q_OBJECT

    QQmlEngine engine;

    // Compiles a snippet with both imports put in front and hands the root object to the caller,
    // who owns it and everything below it. A snippet that does not compile prints its errors and
    // should yield null, so callers check the result first. The two added import lines shift the
    // line numbers in those errors by two.
    std::unique_ptr<QObject> Make(const QByteArray& qml)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport ui\n" + qml, QUrl(QStringLiteral("qrc:/layer.qml")));
        if (!component.isReady())
            qWarning("%s", qPrintable(component.errorString()));
        return std::unique_ptr<QObject>(component.create());
    }

private slots:
    // Runs once before the first test, so the platform types are registered before any snippet is
    // compiled.
    void initTestCase() { RegisterPlatformQml(nullptr); }
    void cleanup()
    {
        // Runs after a failed test too, since a failing QVERIFY only returns from the test
        // function. The loader has to be taken out because the Recorder is a local of its test and
        // is gone by now.
        NightMode::SetSourceForTests({});
        Theme::instance()->SetNight(false);
        SceneLoading::Install(nullptr);
    }

    void showStepRunsOnEachShowing()
    {
        CountingScreen screen;
        QSignalSpy changes(&screen, &ScreenController::shownChanged);
        QVERIFY(!screen.IsShown());
        screen.Show();
        screen.Show();
        // The second Show found the screen already shown, so it ran no show step.
        QCOMPARE(screen.shows, 1);
        screen.Hide();
        screen.Show();
        QCOMPARE(screen.shows, 2);
        // Show, Hide and Show again make three real changes; the repeated Show sent no signal.
        QCOMPARE(changes.size(), 3);
        // Declared shown while QML sets its properties: the show step runs once, when complete.
        screen.Hide();
        screen.classBegin();
        screen.SetShown(true);
        QCOMPARE(screen.shows, 2);
        // Between classBegin and here SetShown only records the wish, which is why the count
        // stayed at 2. Completion then runs the postponed step once, giving 3.
        screen.componentComplete();
        QCOMPARE(screen.shows, 3);
    }

    void switchDesignReskinsBoundColoursAndPictures()
    {
        // The two pictures differ on purpose: "dot" gives a bare name, which gets a day or night
        // prefix, while "hand" gives a full imageName, which must stay the same in both themes.
        auto object = Make("Item {\n"
                           "  Rectangle { objectName: \"bg\"; color: Theme.background }\n"
                           "  Text { objectName: \"title\"; text: \"x\"; color: Theme.title }\n"
                           "  ThemedImage { objectName: \"dot\"; name: \"dot\" }\n"
                           "  ThemedImage { objectName: \"hand\"; imageName: \"Images/u_icon_hand\" }\n"
                           "}");
        QVERIFY(object);
        auto* bg = object->findChild<QQuickItem*>(QStringLiteral("bg"));
        auto* title = object->findChild<QQuickItem*>(QStringLiteral("title"));
        auto* dot = object->findChild<QQuickItem*>(QStringLiteral("dot"));
        auto* hand = object->findChild<QQuickItem*>(QStringLiteral("hand"));
        QCOMPARE(bg->property("color").value<QColor>(), QColor(QStringLiteral("#F7F6FD")));
        QCOMPARE(title->property("color").value<QColor>(), QColor(QStringLiteral("#2EC4C7")));
        QCOMPARE(dot->property("imageName").toString(), QStringLiteral("Images/d_dot"));
        QVERIFY(!dot->property("source").toUrl().isEmpty());

        // The spy is created before the switch and the design is switched twice with the same
        // night source. Only the first call changes the theme, so one signal is expected.
        QSignalSpy night(Theme::instance(), &Theme::nightChanged);
        NightMode::SetSourceForTests([] { return true; });
        Ui::SwitchDesign();
        Ui::SwitchDesign();
        QCOMPARE(night.size(), 1);
        // These are the same items as before the switch, not new ones, so the new values prove
        // that the bindings were evaluated again.
        QCOMPARE(bg->property("color").value<QColor>(), QColor(QStringLiteral("#273241")));
        QCOMPARE(title->property("color").value<QColor>(), QColor(QStringLiteral("#119DA4")));
        QCOMPARE(dot->property("imageName").toString(), QStringLiteral("Images/n_dot"));
        QVERIFY(dot->property("source").toUrl().toString().contains(QStringLiteral("n_dot")));
        QCOMPARE(hand->property("imageName").toString(), QStringLiteral("Images/u_icon_hand"));
    }

    // Every colour of the theme is named in the palette file, by day and at night.
    void everyThemeColourIsInThePalette()
    {
        // Walks the properties through the meta-object, so a colour added to the theme later is
        // checked without touching this test. Starting at propertyOffset leaves out inherited ones
        // such as objectName.
        const QMetaObject* meta = Theme::instance()->metaObject();
        for (bool atNight : {false, true}) {
            Theme::instance()->SetNight(atNight);
            for (int k = meta->propertyOffset(); k < meta->propertyCount(); ++k) {
                const QMetaProperty property = meta->property(k);
                if (property.metaType() != QMetaType::fromType<QColor>())
                    continue;
                // A colour that could not be resolved reads as an invalid QColor; the property
                // name is printed to show which one.
                QVERIFY2(property.read(Theme::instance()).value<QColor>().isValid(), property.name());
            }
        }
        Theme::instance()->SetNight(false);
    }

    void panelFollowsItsController()
    {
        // Panel "a" leaves shown at its default and "b" declares it true, so both starting states
        // are covered.
        auto object = Make("Item {\n"
                           "  ScreenPanel { objectName: \"a\"; controller: ScreenController { objectName: \"ca\" } }\n"
                           "  ScreenPanel { objectName: \"b\"; controller: ScreenController { objectName: \"cb\"; shown: true } }\n"
                           "}");
        QVERIFY(object);
        auto* a = object->findChild<QQuickItem*>(QStringLiteral("a"));
        auto* b = object->findChild<QQuickItem*>(QStringLiteral("b"));
        auto* ca = object->findChild<ScreenController*>(QStringLiteral("ca"));
        auto* cb = object->findChild<ScreenController*>(QStringLiteral("cb"));
        QVERIFY(a && b && ca && cb);
        QVERIFY(!a->isVisible());
        QVERIFY(b->isVisible());
        ca->Show();
        QVERIFY(a->isVisible());
        ca->BringToFront();
        // Only the relative order counts: whichever controller asked last lies on top, whatever
        // the z values are.
        QVERIFY(a->z() > b->z());
        cb->BringToFront();
        QVERIFY(b->z() > a->z());
    }

    // The speaker waves: only the shown button that asked pulses; a stop or another button's
    // play ends the pulse with both waves shown.
    void wavePulseFollowsItsAsker()
    {
        // "hidden" and "aside" have the same asker as "word", so only their parents' state can
        // keep them still: one parent is invisible, the other is visible but fully transparent and
        // disabled.
        auto object = Make("Item {\n"
                           "  component Button: Item {\n"
                           "    property alias asker: pulse.asker\n"
                           "    readonly property bool running: pulse.running\n"
                           "    Item { id: w2; objectName: \"wave2\" }\n"
                           "    Item { id: w3; objectName: \"wave3\" }\n"
                           "    WavePulse { id: pulse; wave2: w2; wave3: w3 }\n"
                           "  }\n"
                           "  Button { objectName: \"word\"; asker: \"word\" }\n"
                           "  Button { objectName: \"slow\"; asker: \"slow\" }\n"
                           "  Item { visible: false; Button { objectName: \"hidden\"; asker: \"word\" } }\n"
                           "  Item { opacity: 0; enabled: false; Button { objectName: \"aside\"; asker: \"word\" } }\n"
                           "}");
        QVERIFY(object);
        auto button = [&](const char* name) { return object->findChild<QQuickItem*>(QLatin1String(name)); };
        // Takes the fainter of the two waves: below 0.5 means at least one has faded, and 1.0
        // means both are fully shown.
        auto waves = [&](const char* name) {
            QQuickItem* b = button(name);
            return std::min(b->findChild<QQuickItem*>(QStringLiteral("wave2"))->opacity(),
                            b->findChild<QQuickItem*>(QStringLiteral("wave3"))->opacity());
        };
        auto running = [&](const char* name) { return button(name)->property("running").toBool(); };
        QVERIFY(button("word") && button("slow") && button("hidden") && button("aside"));

        VolumeIcons::instance()->Pulse(QStringLiteral("word"), 2);
        QVERIFY(running("word"));
        QVERIFY(!running("slow"));
        QVERIFY(!running("hidden"));
        QVERIFY(!running("aside"));
        // Waits until a wave has really faded. Without this the 1.0 expected after Stop could hold
        // simply because the animation had not begun.
        QTRY_VERIFY_WITH_TIMEOUT(waves("word") < 0.5, 1000);
        VolumeIcons::instance()->Stop();
        QVERIFY(!running("word"));
        QCOMPARE(waves("word"), 1.0);

        VolumeIcons::instance()->Pulse(QStringLiteral("word"), 2);
        QTRY_VERIFY_WITH_TIMEOUT(waves("word") < 0.5, 1000);
        // A request from another asker ends the first pulse with no Stop in between, and its waves
        // must come back to full as well.
        VolumeIcons::instance()->Pulse(QStringLiteral("slow"), 1);
        QVERIFY(!running("word"));
        QCOMPARE(waves("word"), 1.0);
        QVERIFY(running("slow"));
        // One pass lasts 0.85 s and ends with both waves shown.
        QTRY_VERIFY_WITH_TIMEOUT(!running("slow"), 3000);
        QCOMPARE(waves("slow"), 1.0);
        QCOMPARE(waves("hidden"), 1.0);
    }

    // The fade of a screen shown twice in quick succession still ends fully opaque after 0.3 s.
    void screenFadeEndsOpaque()
    {
        auto object = Make("ScreenPanel { controller: ScreenController { objectName: \"c\"; shown: true } }");
        QVERIFY(object);
        auto* panel = qobject_cast<QQuickItem*>(object.get());
        auto* screen = object->findChild<ScreenController*>(QStringLiteral("c"));
        // Starts well below opaque so that the fade has a visible distance to cover.
        panel->setOpacity(0.2);
        Ui::SlowNavigation(screen);
        // Lets the event loop run for 100 ms of the 0.3 s, so the second call lands in the middle
        // of the first fade.
        QTest::qWait(100);
        QVERIFY(panel->opacity() < 1.0);
        Utility::EnableSlowNavigation(screen, 1.0f, 0.3f, 0.75f, 0.01f);
        QTRY_COMPARE_WITH_TIMEOUT(panel->opacity(), 1.0, 1000);
        Utility::EnableSlowNavigation(nullptr, 1.0f, 0.3f, 0.75f, 0.01f); // nothing to fade
    }

    void easingNames_data()
    {
        // A type of -1 in this table means that no curve is expected for the name. "Custom" is in
        // the QEasingCurve enum but needs a function of its own, so the name alone gives no usable
        // curve.
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("InOutCubic") << "InOutCubic" << int(QEasingCurve::InOutCubic);
        QTest::newRow("OutCirc") << "OutCirc" << int(QEasingCurve::OutCirc);
        QTest::newRow("InQuint") << "InQuint" << int(QEasingCurve::InQuint);
        QTest::newRow("InSine") << "InSine" << int(QEasingCurve::InSine);
        QTest::newRow("InOutSine") << "InOutSine" << int(QEasingCurve::InOutSine);
        QTest::newRow("Linear") << "Linear" << int(QEasingCurve::Linear);
        QTest::newRow("unknown") << "Wobble" << -1;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("not a curve") << "Custom" << -1;
    }
    void easingNames()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        const auto found = Ui::EasingType(name);
        // An empty result is turned into -1, so known and unknown names go through the same
        // comparison.
        QCOMPARE(found ? int(*found) : -1, type);
    }

    void scenesLoadThroughTheInstalledLoader()
    {
        // The expected warning has to be announced before the call that prints it, and the test
        // fails if it never comes. This covers loading with no loader installed.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no scene loader")));
        Ui::LoadScene(QStringLiteral("Game"));
        Recorder recorder;
        SceneLoading::Install(&recorder);
        Ui::LoadScene(QStringLiteral("Game"));
        // One entry only: the request made before the loader was installed was dropped, not kept
        // for later.
        QCOMPARE(recorder.loaded, QStringList{QStringLiteral("Game")});
    }
};

// Supplies main with the application object that the Qt Quick items and timers need. The moc
// include has to follow because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(ScreenLayerTest)
#include "ScreenLayerTest.moc"
