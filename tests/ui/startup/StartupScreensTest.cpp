// The start-up screens' QML: each screen is brought into its state through its controller and
// drawn by day and at night (screenshots in the build's screenshots/startup_screens). At night no
// shown text, rectangle or themed picture may keep its day look.
#include "HelloController.h"
#include "LanguageListController.h"
#include "Player.h"
#include "PopupController.h"
#include "NoticeController.h"
#include "PreloadController.h"
#include "SelectLevelController.h"
#include "StartupFixture.h"
#include "TestAnswersController.h"
#include "TestController.h"
#include "TestQuestionController.h"
#include "BtnTestAnswer.h"
#include "Easing.h"
#include "Theme.h"
#include "platform/Localization.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"
#include "platform/Services.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <functional>
#include <memory>

// Static QML plugins have to be named in the program, or the linker may drop them and the canvas
// could not resolve "import ui" and "import startup".
Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)

namespace {

// The daily loader's look, under the popups and notices.
const char* const kLoader = "LoaderLook { line1Key: \"LOADER_LINE1\"; line2Key: \"LOADER_LINE2\" }";

// What a shown item looks like: colours of texts and rectangles, names of themed pictures.
struct Look {
    // Class name, running number and objectName, as in "QQuickRectangle#7 card". It only
    // identifies the item in failure messages.
    QString item;
    // A colour written as #AARRGGBB, or the picture's imageName path.
    QString value;
};

// Checks the item, its parents and root itself, then stops. What lies above root is ignored, and
// an item outside root would be followed to the top of its own tree.
bool ShownInTree(const QQuickItem* item, const QQuickItem* root)
{
    for (const QQuickItem* i = item; i && i != root->parentItem(); i = i->parentItem())
        if (!i->isVisible() || i->opacity() <= 0.0)
            return false;
    return true;
}

// Every item under root, through the item tree (a Repeater's rows are not its objects' children).
void Collect(QQuickItem* item, QList<QQuickItem*>& out)
{
    for (QQuickItem* child : item->childItems()) {
        // Parents come before their children and root is left out. An unchanged tree gives the
        // same order each time, which Looks needs for its numbers.
        out.append(child);
        Collect(child, out);
    }
}

// Lists the looks of the shown items in tree order. DayAndNight calls this twice on one tree and
// compares the lists by position, so the order must not depend on the theme.
QList<Look> Looks(QQuickItem* root)
{
    QList<Look> out;
    QList<QQuickItem*> items;
    Collect(root, items);
    int n = 0;
    for (QQuickItem* item : std::as_const(items)) {
        // Hidden items are counted as well, so an item keeps its number when another one is hidden
        // or shown.
        ++n;
        if (!ShownInTree(item, root))
            continue;
        const QString id = QStringLiteral("%1#%2 %3").arg(QString::fromLatin1(item->metaObject()->className()))
                               .arg(n).arg(item->objectName());
        const QString cls = QString::fromLatin1(item->metaObject()->className());
        // The class name is compared by its start, because a type extended in QML carries a
        // generated suffix after the C++ name.
        if (cls.startsWith(QLatin1String("QQuickText")) && !item->property("text").toString().isEmpty())
            out.append({id, item->property("color").value<QColor>().name(QColor::HexArgb)});
        else if (cls.startsWith(QLatin1String("QQuickRectangle")) && item->property("color").value<QColor>().alpha() > 0)
            out.append({id, item->property("color").value<QColor>().name(QColor::HexArgb)});
        // A themed picture is recognised by having both a non-empty name and an imageName
        // property, whatever its class is.
        if (!item->property("name").toString().isEmpty() && item->property("imageName").isValid())
            out.append({id, item->property("imageName").toString()});
    }
    return out;
}

} // namespace

// Each slot makes a canvas with Make, drives the screen through its controller and mostly ends in
// DayAndNight. The engine, window and fixture state are new for every slot and every data row, so
// slots do not depend on each other.
class StartupScreensTest : public StartupFixture {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // Owns the canvas that Make returns. It is declared last so that it is also destroyed first,
    // before the window it is drawn in and the engine that runs its bindings.
    std::unique_ptr<QObject> screen;

    // Makes the items of `body` (types of the modules startup and ui) in a 1080 x 1920 canvas,
    // drawn at half size; returns the canvas.
    QQuickItem* Make(const QString& body)
    {
        // The previous canvas is deleted before the next is made, so the window never holds two.
        screen.reset();
        QQuickItem* item = MakeCanvas(*engine, *window,
                                      QStringLiteral("import QtQuick\nimport ui\nimport startup\nItem { width: 1080; height: 1920\n%1\n}")
                                          .arg(body).toUtf8(),
                                      QUrl(QStringLiteral("qrc:/screens/canvas.qml")));
        if (!item)
            return nullptr;
        screen.reset(item);
        return item;
    }

    // The controller of the canvas's first screen.
    template <typename T> static T* Controller(QQuickItem* canvas)
    {
        // Works only when the screen is the first type in the body; value(0) gives null for an
        // empty canvas. Bodies that start with the loader look find their controllers by
        // objectName instead.
        QQuickItem* first = canvas->childItems().value(0);
        return first ? qobject_cast<T*>(first->property("controller").value<QObject*>()) : nullptr;
    }

    // DayAndNight calls this right after each theme switch, so the wait also lets the new colours
    // and pictures reach the window before it is captured.
    QImage Grab()
    {
        QTest::qWait(450); // the screen fade and the slides end
        return window->grabWindow();
    }

    // Draws the screen by day and at night, saves both, and checks that the night look differs.
    void DayAndNight(const QString& name, QQuickItem* root)
    {
        // Accepts null, so a caller may pass the result of Make directly. A failed check leaves
        // this helper only; the calling slot goes on.
        QVERIFY(root);
        Theme::instance()->SetNight(false);
        const QImage day = Grab();
        const QList<Look> dayLooks = Looks(root);
        // Without this check, a screen showing nothing would pass the comparison loop below
        // without a single comparison.
        QVERIFY2(!dayLooks.isEmpty(), qPrintable(name));
        Theme::instance()->SetNight(true);
        const QImage night = Grab();
        const QList<Look> nightLooks = Looks(root);
        // The pictures are saved before the looks are compared, so they are there to look at when
        // a comparison fails.
        const QString folder = QStringLiteral(SCREENSHOT_DIR);
        QDir().mkpath(folder);
        day.save(folder + QLatin1Char('/') + name + QStringLiteral("-day.png"));
        night.save(folder + QLatin1Char('/') + name + QStringLiteral("-night.png"));
        // The loop pairs entries by index, so both lists need the same length. The tree is not
        // rebuilt in between, and entry k should be the same item in both.
        QCOMPARE(nightLooks.size(), dayLooks.size());
        // Colours the palette keeps in both looks.
        static const QStringList bothLooks{QStringLiteral("#ffbcc5e3")};
        for (int k = 0; k < dayLooks.size(); ++k) {
            if (bothLooks.contains(dayLooks[k].value))
                continue;
            QVERIFY2(dayLooks[k].value != nightLooks[k].value,
                     qPrintable(QStringLiteral("%1: %2 keeps %3 at night").arg(name, dayLooks[k].item, dayLooks[k].value)));
            // A different picture is not enough: a day path under Images/ must turn into one whose
            // file name starts with n_.
            if (dayLooks[k].value.startsWith(QLatin1String("Images/")))
                QVERIFY2(nightLooks[k].value.startsWith(QLatin1String("Images/n_")), qPrintable(nightLooks[k].value));
        }
        // Compares the pixels too, since changed properties alone do not prove that the drawn
        // window changed.
        QVERIFY(day != night);
        // Back to day, so that the next state of the same slot starts from the usual look.
        Theme::instance()->SetNight(false);
    }

private slots:
    void init()
    {
        InitFixture();
        // Has to follow InitFixture, which resets Services and would come too late for texts
        // installed earlier.
        UseInterfaceTexts(QStringLiteral("en"));
        RegisterPlatformQml(nullptr);
        // A minute, far above the 0.9 seconds that DayAndNight waits in its two captures.
        PreloadController::splashWaitMs = 60000;
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        // Half of 1080 x 1920, matching the scale of 0.5 that MakeCanvas gives the canvas.
        window->resize(540, 960);
        window->setColor(Qt::black);
        window->show();
    }
    void cleanup()
    {
        // Restored here because picturesAreDecodedAtTheDrawnSize may fail and return while another
        // scale is set.
        Theme::instance()->SetPictureScale(1.0);
        // Items go before their window, and the engine goes last because the items' bindings still
        // need it.
        screen.reset();
        window.reset();
        engine.reset();
        CleanupFixture();
    }

    // The screens animate with the durations and curves they are given.
    void animationsRunTheGivenCurves_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("expected"); // property, milliseconds, easing name
        QTest::newRow("page change") << "HelloScreen {}"
                                     << QStringList{"x 500 InOutCubic", "x 10 Linear"};
        QTest::newRow("test instructions") << "TestManualScreen {}" << QStringList{"x 500 InOutCubic", "x 10 Linear"};
        QTest::newRow("question") << "TestQuestionScreen {}"
                                  << QStringList{"x 500 InOutCubic", "opacity 1000 InQuint"};
        QTest::newRow("progress popup") << "ProgressPopup {}" << QStringList{"opacity 350 OutCirc"};
        QTest::newRow("notice") << "NoticePanel {}" << QStringList{"y 300 InOutSine"};
    }
    // Each expected triple must be found at least once; other animations in the screen are
    // ignored. Since found only receives members of expected, equality at the end means that none
    // is missing.
    void animationsRunTheGivenCurves()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, expected);
        QQuickItem* root = Make(body);
        QVERIFY(root);
        QSet<QString> found;
        // Animations are not items and do not appear in childItems, so this searches the QObject
        // tree.
        for (QObject* object : root->findChildren<QObject*>()) {
            // NumberAnimation derives from this class, so it is covered as well.
            if (!object->inherits("QQuickPropertyAnimation"))
                continue;
            const auto type = object->property("easing").toEasingCurve().type();
            for (const QString& e : expected) {
                // "x 500 InOutCubic" splits into the property x, 500 milliseconds and the curve
                // name, which Ui::EasingType turns into the enum value that the animation reports.
                const QStringList parts = e.split(u' ');
                if (object->property("property").toString() == parts[0]
                    && object->property("duration").toInt() == parts[1].toInt()
                    && Ui::EasingType(parts[2]) == type)
                    found.insert(e);
            }
        }
        QCOMPARE(found, QSet<QString>(expected.begin(), expected.end()));
    }

    // Pictures are decoded at the size the window draws them, and follow a change of that scale.
    void picturesAreDecodedAtTheDrawnSize()
    {
        QQuickItem* root = Make(QStringLiteral("PreloadScreen {}"));
        QVERIFY(root);
        QQuickItem* icon = FindItem(root, QStringLiteral("icon"));
        QVERIFY(icon);
        QCOMPARE(icon->property("sourceSize").toSize(), QSize(360, 360));
        // 360 x 0.375 = 135. The size is read with no wait in between, so the binding has to
        // follow the scale at once.
        Theme::instance()->SetPictureScale(0.375);
        QCOMPARE(icon->property("sourceSize").toSize(), QSize(135, 135));
        Theme::instance()->SetPictureScale(0.0); // refused: the scale stays
        QCOMPARE(icon->property("sourceSize").toSize(), QSize(135, 135));
        Theme::instance()->SetPictureScale(1.0);
        QCOMPARE(icon->property("sourceSize").toSize(), QSize(360, 360));
    }

    void splash() { DayAndNight(QStringLiteral("01-splash"), Make(QStringLiteral("PreloadScreen {}"))); }

    void introduction()
    {
        QQuickItem* root = Make(QStringLiteral("HelloScreen {}"));
        QVERIFY(root);
        // The introduction must be shown as soon as it is made; unlike the language list, it gets
        // no call to Show.
        QVERIFY(Controller<HelloController>(root)->IsShown());
        DayAndNight(QStringLiteral("02-intro"), root);
    }

    void languageList()
    {
        QQuickItem* root = Make(QStringLiteral("SelectLanguageScreen {}"));
        QVERIFY(root);
        auto* list = Controller<LanguageListController>(root);
        list->Show();
        // One row is tapped so that the pictures include a chosen row.
        list->TapRow(3);
        DayAndNight(QStringLiteral("03-language-list"), root);
    }

    // Skip the test works before any row is tapped; only Continue waits for one.
    void skipNeedsNoRowTap()
    {
        // A plain ScreenController takes the role of the registration screen. It is wired in
        // through registerFakeEmail, so the test can see the list hand over to it without a
        // RegisterScreen.
        QQuickItem* root = Make(QStringLiteral(
            "SelectLanguageScreen { registerFakeEmail: register.controller }"
            " ScreenPanel { id: register; controller: ScreenController { objectName: \"registerCtl\" } }"));
        QVERIFY(root);
        auto* list = Controller<LanguageListController>(root);
        auto* registration = root->findChild<ScreenController*>(QStringLiteral("registerCtl"));
        QVERIFY(list && registration);
        list->Show();
        QList<QQuickItem*> items;
        Collect(root, items);
        QQuickItem* skip = nullptr;
        QQuickItem* continueButton = nullptr;
        for (QQuickItem* item : std::as_const(items)) {
            if (item->objectName() == QLatin1String("skipTest"))
                skip = item;
            if (item->objectName() == QLatin1String("languageContinue"))
                continueButton = item;
        }
        QVERIFY(skip && continueButton);
        // Checked before the click: with no row tapped, Continue is disabled while skipping is
        // already possible.
        QVERIFY(!continueButton->isEnabled());
        QVERIFY(skip->isEnabled());
        // Scene coordinates include the canvas scale, which the mouse click needs: a button
        // centred at (540, 1600) on the canvas is clicked at (270, 800) in the window.
        const QPointF centre = skip->mapToScene(QPointF(skip->width() / 2, skip->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
        // The hand-over may take a moment, so this polls for up to the default five seconds. After
        // it the list must be hidden and the level set to A1.
        QTRY_VERIFY(registration->IsShown());
        QVERIFY(!list->IsShown());
        QCOMPARE(Player::profile.gameSettings.levelData.level, QStringLiteral("A1"));
    }

    void settingsLanguageList()
    {
        // The language is put into the profile before the panel is made, and no row is tapped, so
        // the choice comes from the profile alone.
        Player::profile.native = QStringLiteral("de");
        QQuickItem* root = Make(QStringLiteral("ChangeLanguagePanel {}"));
        QVERIFY(root);
        Controller<LanguageListController>(root)->Show();
        DayAndNight(QStringLiteral("03b-settings-language-list"), root);
    }

    // Walks one test through its states on a single canvas. The order matters: the level is chosen
    // before the test starts, and the result and answer screens show the data filled in after the
    // question.
    void placementTest()
    {
        QQuickItem* root = Make(QStringLiteral("TestScreen {}"));
        QVERIFY(root);
        auto* test = Controller<TestController>(root);
        test->CheckLanguageLevel();
        DayAndNight(QStringLiteral("04-level"), root);
        auto* level = root->findChild<SelectLevelController*>();
        QVERIFY(level);
        level->SelectLevel(QStringLiteral("A2"));
        DayAndNight(QStringLiteral("05-test-manual"), root);
        test->StartTest();
        TestQuestionController* q = test->questionMode; // the next one is preloaded once it is in
        QVERIFY(q);
        // Longer than the 500 ms slide of the question screen, so the question is in place before
        // it is answered.
        QTest::qWait(700);
        // The slot after the correct one, wrapping at four, is never the correct one: correct slot
        // 3 gives slot 0. The picture thus shows a wrong answer.
        q->answerList[(q->CorrectSlot() + 1) % 4]->MarkAnswer();
        // Outlasts the 1000 ms opacity animation of the question screen.
        QTest::qWait(1100);
        DayAndNight(QStringLiteral("06-test-question"), root);
        // Fills in eight answers directly instead of playing them. Only the second (k = 1) is
        // wrong, so the result and answer screens show both kinds. The list must hold at least
        // eight questions.
        for (int k = 0; k < 8; ++k) {
            TestQuestion& question = test->testData.list[k];
            question.IsAnsweredCorrect = k != 1;
            question.UserTranslation = k == 1 ? QStringLiteral("not this one") : question.CorrectTranslation;
        }
        test->SaveTestResult(QString());
        test->ShowTestResult();
        DayAndNight(QStringLiteral("07-test-result"), root);
        test->ShowTestAnswers();
        DayAndNight(QStringLiteral("08-test-answers"), root);
        // The rows colour the answers from the theme and show the learner's text as text.
        Theme::instance()->SetNight(false);
        // A reference into the test data, so the changes below reach the rows once DrawAnswers
        // runs again.
        TestQuestion& first = test->testData.list[0];
        first.IsAnsweredCorrect = false;
        // Contains markup characters, which must arrive escaped in the rich text while the
        // surrounding font tag stays real markup.
        first.UserTranslation = QStringLiteral("a <b>wrong</b> & one");
        auto* answers = root->findChild<TestAnswersController*>();
        QVERIFY(answers);
        answers->DrawAnswers();
        QTest::qWait(50);
        // FindItem returns the first match, which is the row of question 0. The expected colours
        // are those of the day look, hence the switch to day above.
        QCOMPARE(FindItem(root, QStringLiteral("userAnswer"))->property("text").toString(),
                 QStringLiteral("Your answer: <font color=\"#9f4a54\">a &lt;b&gt;wrong&lt;/b&gt; &amp; one</font>"));
        QCOMPARE(FindItem(root, QStringLiteral("correctAnswer"))->property("text").toString(),
                 QStringLiteral("Correct answer: <font color=\"#4c8577\">") + first.CorrectTranslation.toHtmlEscaped()
                     + QStringLiteral("</font>"));
    }

    void registration()
    {
        QQuickItem* root = Make(QStringLiteral("RegisterScreen {}"));
        QVERIFY(root);
        // The cast to ScreenController also accepts a derived controller, and Show is the only
        // call needed here.
        Controller<ScreenController>(root)->Show();
        DayAndNight(QStringLiteral("09-register"), root);
    }

    void dailyLoaderWithPopup()
    {
        // The loader look comes first in the body, so it lies under the popup and Controller would
        // look at the wrong item; the popup's controller is found by its objectName.
        QQuickItem* root = Make(QString::fromLatin1(kLoader) + QStringLiteral(" ProgressPopup { popup: PopupLoadingWordsController { objectName: \"popupCtl\" } }"));
        QVERIFY(root);
        auto* popup = root->findChild<PopupLoadingWordsController*>(QStringLiteral("popupCtl"));
        QVERIFY(popup);
        popup->ShowPopup();
        popup->UpdateProgress(40);
        DayAndNight(QStringLiteral("10-loading-popup"), root);
    }

    // The loader look's two lines stay on the canvas in every interface language, on the splash,
    // the registration panel and the daily loader (the German loader title is wider than the
    // phone at its full size).
    void loaderLinesFitEveryLanguage_data()
    {
        QTest::addColumn<QString>("look");
        QTest::newRow("splash") << QStringLiteral("LoaderLook { line1Key: \"SPLASH_TITLE\"; line2Key: \"SPLASH_SUBTITLE\"; line1Size: 96 }");
        QTest::newRow("registration") << QStringLiteral("LoaderLook { line1Key: \"REGISTER_LINE1\"; line2Key: \"REGISTER_LINE2\" }");
        QTest::newRow("daily load") << QString::fromLatin1(kLoader);
    }
    void loaderLinesFitEveryLanguage()
    {
        QFETCH(QString, look);
        QQuickItem* root = Make(look);
        QVERIFY(root);
        // Misfits are gathered over all languages and reported together, so one run names each
        // language and text that is cut off.
        QStringList cut;
        for (const QString& language : InterfaceLanguages()) {
            UseInterfaceTexts(language);
            // The language changes under a living canvas; pending events are handled so that texts
            // and layout are up to date before they are measured.
            QCoreApplication::processEvents();
            for (const QString& text : TextsThatDoNotFit(root))
                cut << language + QStringLiteral(" ") + text;
        }
        // English is restored before the check, because a failing QVERIFY2 returns at once and the
        // Localization object is shared by the whole program.
        UseInterfaceTexts(QStringLiteral("en"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void offlineNotice()
    {
        QQuickItem* root = Make(QString::fromLatin1(kLoader) + QStringLiteral(" NoticePanel { notice: OfflineNoticeController { objectName: \"noticeCtl\" } }"));
        QVERIFY(root);
        auto* notice = root->findChild<OfflineNoticeController*>(QStringLiteral("noticeCtl"));
        // The retry callback is empty, since only the movement of the panel is tested.
        notice->ShowWithRetry([] {});
        auto* message = root->findChild<QQuickItem*>(QStringLiteral("message"));
        // Waits until the message has slid fully to -200, so that the pictures do not catch it
        // halfway.
        QTRY_COMPARE(message->y(), -200.0);
        DayAndNight(QStringLiteral("11-offline-notice"), root);
        // A tap slides it away; the end of the slide hides it.
        notice->RetryInternetConnection();
        QTRY_VERIFY(!notice->IsShown());
        // Needs no waiting of its own: the notice is hidden only once the slide has ended, and by
        // then the message is back at 0.
        QCOMPARE(message->y(), 0.0);
    }
};

// Creates the application and runs the private slots, with init and cleanup around each. The moc
// file is included below because the class with Q_OBJECT is declared in this source file, not in a
// header.
QTEST_MAIN(StartupScreensTest)
#include "StartupScreensTest.moc"
