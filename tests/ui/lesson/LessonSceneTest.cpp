// The "Lesson" scene drawn offscreen: each question mode, its answer card, the new-word card and
// the lesson-over card, by day and at night; screenshots in the build folder.
#include "LessonSceneFixture.h"

#include "FakeLessonCountdownController.h"
#include "LessonController.h"
#include "MistakeListController.h"
#include "MistakePopupControllers.h"
#include "ProgressBarController.h"
#include "LessonOverController.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "QuestionModeController.h"
#include "Theme.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"

#include <QDir>
#include <QJSValue>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

// The import references each static plugin by name, so the linker keeps it and its QML module can
// be found when the scene is loaded. A further statically linked module needs a line of its own
// here.
Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

class LessonSceneTest : public LessonSceneFixture {
    Q_OBJECT

private slots:
    // QtTest runs init and cleanup around each data row, not just each test function, so every row
    // gets its own scene. Cleanup also runs when a failed QVERIFY has left the test early.
    void init() { InitScene(QStringLiteral(SCREENSHOT_DIR)); }
    void cleanup() { CleanupScene(); }

    // Each question mode on screen, then its answer card after the answer's pause.
    void questionModesAndTheirCards_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("night");
        // Two looks times five modes give ten rows, tagged "mode 1 day" to "mode 5 night"; the tag
        // can be passed on the command line to run a single row.
        for (bool night : {false, true})
            for (int mode = 1; mode <= 5; ++mode)
                QTest::addRow("mode %d %s", mode, night ? "night" : "day") << mode << night;
    }
    void questionModesAndTheirCards()
    {
        QFETCH(int, mode);
        QFETCH(bool, night);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        // Set before Start, because the question on screen already has its mode when Start
        // returns. With a single value in the list, the check below can expect exactly that mode.
        Words::questionModeRandomer() = {mode};
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        QCOMPARE(Theme::instance()->Night(), night);
        QuestionModeController* q = lesson->QuestionMode();
        QVERIFY(q);
        QCOMPARE(q->Mode(), mode);
        QVERIFY(Shown(Find(QStringLiteral("questionMode%1").arg(mode))));
        QVERIFY(!Shown(Find(QStringLiteral("wordCard"))));
        QVERIFY(Shown(Find(QStringLiteral("btnSkip"))));
        const QString name = QStringLiteral("mode%1").arg(mode);
        Shot(name, night);

        // Choice modes take a wrong answer (both looks show), the yes/no modes a yes.
        if (q->question().IsChoice()) {
            // Picks a wrong index that exists with as few as two answers: if the right one is at 0
            // this gives 1, and for a right one at 1, 2 or further on it gives 0.
            const int wrong = q->question().rightPosition == 0 ? 1 : 0;
            QQuickItem* button = Find(QStringLiteral("answer%1").arg(wrong));
            QVERIFY(Shown(button));
            // The answer goes straight to the controller; the button is only checked for being on
            // screen, so this test does not cover the mouse path.
            q->ChooseAnswer(wrong);
            // Long enough for the answer looks to be drawn, yet well inside the answer's pause, so
            // the shot is taken before the card slides over the question.
            QTest::qWait(100);
            Shot(name + QStringLiteral("-answered"), night);
        } else {
            QVERIFY(Shown(Find(QStringLiteral("btnYes"))));
            q->SetAsCorrectAnswer();
        }
        QTest::qWait(1300); // the pause, then the card's slide
        QVERIFY(Shown(Find(QStringLiteral("wordCard"))));
        QVERIFY(Shown(Find(QStringLiteral("nextQuestionBtn"))));
        Shot(name + QStringLiteral("-card"), night);
    }

    // The new-word card, and a lesson answered to its end with the lesson-over card.
    void newWordCardAndLessonOver_data()
    {
        QTest::addColumn<bool>("night");
        QTest::newRow("day") << false;
        QTest::newRow("night") << true;
    }
    void newWordCardAndLessonOver()
    {
        QFETCH(bool, night);
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        // The loop below answers every mode other than 0 through ChooseAnswer, so only modes which
        // that call can answer belong in this list.
        Words::questionModeRandomer() = {1, 2, 5};
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        // Mode 0 is the new-word screen: it shows the card straight away, without a question
        // before it and without the skip button.
        QCOMPARE(lesson->QuestionMode()->Mode(), 0);
        QVERIFY(Shown(Find(QStringLiteral("wordCard"))));
        QVERIFY(!Shown(Find(QStringLiteral("btnSkip"))));
        Shot(QStringLiteral("newword"), night);

        // The end is tested before each pass and the limit inside it, so a lesson may take up to
        // ten screens; an eleventh pass fails the test instead of looping forever.
        for (int asked = 0; !lesson->lessonOverController->IsShown(); ++asked) {
            QVERIFY2(asked < 10, "the lesson does not end");
            // Fetched again on every pass, since going on puts another question on screen and the
            // pointer from the pass before may no longer be the current one.
            QuestionModeController* q = lesson->QuestionMode();
            if (q->Mode() != 0) {
                q->ChooseAnswer(q->question().rightPosition);
                // Shorter than the 1300 ms used where the card has to be seen: here the answer
                // only needs to have enabled the next button, which is checked before it is used.
                // Mode 0 skips this wait, as its button is enabled from the start.
                QTest::qWait(700);
            }
            QVERIFY(q->Card()->IsNextBtnEnabled());
            q->Card()->NextQuestion();
            QTest::qWait(600);
        }
        QTest::qWait(1000); // the wait, then the slide-in
        QVERIFY(Shown(Find(QStringLiteral("lessonOver"))));
        QCOMPARE(lesson->lessonOverController->LitSegments(), 20);
        // Compared with exactly one, so an ending that ran twice would fail here even though the
        // card looks the same.
        QCOMPARE(sound.Count("over"), 1);
        Shot(QStringLiteral("lesson-over"), night);
    }

    // The next question's screen stands hidden while the learner answers the one on screen, and
    // going on slides in that very screen; a removed word's prebuilt screen goes, with nothing
    // left pointing at it, and with no word left the lesson ends.
    void nextScreenIsBuiltAhead()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        LessonController* lesson = Start(false);
        QVERIFY(lesson);
        QQuickItem* slot = Find(QStringLiteral("preloadedQuestion"));
        QVERIFY(slot);
        // A QPointer turns null when its item is destroyed, so the later checks can tell a deleted
        // screen from a hidden one without touching freed memory.
        QPointer<QQuickItem> next = slot->property("item").value<QQuickItem*>();
        QVERIFY(next);
        // Compares object identity: the hidden screen must be bound to the very question the
        // lesson holds as its next one, not to an equal copy.
        QCOMPARE(next->property("question").value<QObject*>(), lesson->PreloadedQuestion());
        QVERIFY(!Shown(next));
        // Its pictures and icons, and those of the card the question on screen opens after the
        // answer, are decoded while hidden (Image.Ready).
        for (const char* picture : {"wordPic", "extraBtn1"}) {
            // Loading may finish after the item is built, hence the retrying compare. The search
            // is limited to one screen at a time because both contain items of the same names, and
            // a search of the whole scene could return the other one's.
            QTRY_COMPARE(FindIn(next, QLatin1String(picture))->property("status").toInt(), 1);
            QTRY_COMPARE(FindIn(Find(QStringLiteral("questionMode")), QLatin1String(picture))->property("status").toInt(), 1);
        }
        // Checked again after the decoding, since getting the pictures ready must not bring the
        // screen into view.
        QVERIFY(!Shown(next));
        QuestionModeController* q = lesson->QuestionMode();
        q->ChooseAnswer(q->question().rightPosition);
        QTest::qWait(1300); // the pause, then the card's slide
        QVERIFY(Shown(Find(QStringLiteral("wordCard"))));
        // Answering must neither destroy the prebuilt screen nor reveal it; the null test comes
        // first so that a deleted one fails the check instead of being passed on.
        QVERIFY(next && !Shown(next));
        q->Card()->NextQuestion();
        QTest::qWait(700);
        // The item now on screen must be the same object that stood hidden before. A screen
        // rebuilt with the same question would look right but fail here.
        QCOMPARE(Find(QStringLiteral("questionMode"))->property("item").value<QQuickItem*>(), next.data());
        QVERIFY(Shown(next));
        // An upper bound on the wrapper's direct children, so that screens already left behind do
        // not pile up as the lesson goes on.
        QVERIFY(Find(QStringLiteral("questionsWrap"))->childItems().size() <= 3);
    }
    void removedWordTakesItsPrebuiltScreen()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        LessonController* lesson = Start(false);
        QVERIFY(lesson);
        QCOMPARE(lesson->QuestionMode()->Mode(), 0);
        QPointer<QQuickItem> next = Find(QStringLiteral("preloadedQuestion"))->property("item").value<QQuickItem*>();
        QVERIFY(next);
        // The popup is opened first, so that the removal starts from the state it has when the
        // learner confirms it.
        lesson->QuestionMode()->Card()->ShowPopupRemoveWord();
        lesson->QuestionMode()->Card()->RemoveWord();
        // Retried because the deletion may wait for the event loop, which the macro keeps running.
        // The QPointer becoming null proves that the item is destroyed, not merely detached from
        // the scene.
        QTRY_VERIFY(next.isNull());
        QVERIFY(!Find(QStringLiteral("preloadedQuestion")));
        QTRY_VERIFY_WITH_TIMEOUT(Shown(Find(QStringLiteral("lessonOver"))), 3000);
    }

    // The word card's remove/reset/report texts fit their buttons in every interface language,
    // and with a long card the row stands whole above the next button, scrolled or not.
    void wordCardButtonRow()
    {
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        // A reference, so the texts go into the stored entry itself. They are written before
        // Start, so the card is built with them and becomes tall enough to scroll.
        VocabularyWord& w = Entry(3);
        w.mean = QStringLiteral("a long definition that takes up more than one line of the card, so that it scrolls");
        w.exp1 = QStringLiteral("The first example sentence is long enough to wrap onto a second and a third line.");
        w.exp2 = QStringLiteral("The second example sentence is just as long and wraps onto a second and third line.");
        LessonController* lesson = Start(false);
        QVERIFY(lesson);
        QQuickItem* card = Find(QStringLiteral("questionMode"));
        QVERIFY(Shown(FindIn(card, QStringLiteral("wordCard"))));
        const QStringList buttons{QStringLiteral("extraBtn1"), QStringLiteral("extraBtn2"), QStringLiteral("extraBtn3")};

        // Misfits are collected over all languages and buttons instead of failing at the first, so
        // one run reports the whole list, each text with its language in front.
        QStringList cut;
        for (const QString& language : InterfaceLanguages()) {
            UseInterfaceTexts(language);
            QTest::qWait(40); // the rows lay out again on the next frame
            for (const QString& button : buttons)
                for (const QString& text : TextsThatDoNotFit(FindIn(card, button)))
                    cut << language + QStringLiteral(" ") + text;
        }
        UseInterfaceTexts(QStringLiteral("de"));
        QTest::qWait(40);
        Shot(QStringLiteral("wordcard-de"), false);
        // English is put back before the check below, because a failing QVERIFY2 returns at once
        // and would otherwise leave the German texts in use.
        UseInterfaceTexts(QStringLiteral("en"));
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));

        QQuickItem* scroll = FindIn(card, QStringLiteral("cardScroll"));
        QQuickItem* next = FindIn(card, QStringLiteral("nextQuestionBtn"));
        QVERIFY(scroll && next);
        // Guards the premise of the loop below: if the content fitted the view, the scrolled pass
        // would measure the same position as the first and prove nothing.
        QVERIFY2(scroll->property("contentHeight").toReal() > scroll->height(), "the card is meant to scroll");
        for (bool atEnd : {false, true}) {
            if (atEnd) {
                // The largest useful offset: content 1500 high in a view of 900 gives 600, which
                // puts the last 900 on screen.
                scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
                QCoreApplication::processEvents();
                Shot(QStringLiteral("wordcard-scrolled"), false);
            }
            // Everything is mapped into the coordinates of the next button's parent, because
            // next->y() is relative to that parent. Done again in each pass, as an item inside the
            // scroll moves with contentY.
            const QRectF view = scroll->mapRectToItem(next->parentItem(), QRectF(0, 0, scroll->width(), scroll->height()));
            for (const QString& name : buttons) {
                QQuickItem* button = FindIn(card, name);
                const QRectF r = button->mapRectToItem(next->parentItem(), QRectF(0, 0, button->width(), button->height()));
                // Touching is allowed, overlapping is not: with the next button at 1600, a row
                // ending at 1600 passes and one ending at 1601 fails.
                QVERIFY2(r.bottom() <= next->y(), qPrintable(name + QStringLiteral(" runs under the next button")));
                // Inside the scroll it would be clipped by its edge.
                QVERIFY2(!scroll->isAncestorOf(button) || view.contains(r), qPrintable(name + QStringLiteral(" is cut by the scroll")));
            }
        }
    }

    // A picture tile's caption fits its tile: a long one shrinks, a short one keeps its size.
    void pictureTileCaptions_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("shrinks");
        QTest::newRow("short") << QStringLiteral("вино") << false;
        QTest::newRow("two words") << QStringLiteral("бабушка или дедушка") << true;
        QTest::newRow("compound") << QStringLiteral("Geburtstagsgeschenke") << true;
    }
    void pictureTileCaptions()
    {
        QFETCH(QString, caption);
        QFETCH(bool, shrinks);
        // The caption is pasted unescaped into a QML string literal, so a row's caption must not
        // contain a double quote or a backslash. It is converted to UTF-8 because QML source is
        // read as such, which the Cyrillic rows depend on.
        QQuickItem* item = Load(false, "import QtQuick\nimport lesson\nItem { width: 1080; height: 1920\n"
                                       "PicAnswerTile { objectName: \"tile\"; answer: ({ caption: \"" + caption.toUtf8() +
                                       "\", picture: \"\", look: \"\", removed: false }) }\n}");
        QVERIFY(item);
        QQuickItem* tile = Find(QStringLiteral("tile"));
        QQuickItem* text = FindIn(tile, QStringLiteral("wordTxt"));
        QVERIFY(tile && text);
        // Waits until the text has been laid out; before that it has no width, and the fit check
        // could pass without having measured anything.
        QTRY_VERIFY(text->property("contentWidth").toReal() > 0);
        QCOMPARE(TextsThatDoNotFit(tile), QStringList());
        // fontInfo gives the size really used after fitting, whereas font.pixelSize would still
        // give the requested one. It is read through a QJSValue because it is an object with
        // properties of its own.
        const int drawn = text->property("fontInfo").value<QJSValue>().property(QStringLiteral("pixelSize")).toInt();
        // A drawn size of 38 or more counts as kept, 37 as shrunk, and either result must match
        // the row. A short caption that shrank fails just like a long one that did not.
        QCOMPARE(drawn < 38, shrinks);
        // Spaces in the row's tag become hyphens for the file name: "two words" is saved as
        // "tile-two-words".
        Shot(QStringLiteral("tile-") + QString::fromUtf8(QTest::currentDataTag()).replace(' ', '-'), false);
    }

    // The countdown over the scene: the digits drop while the first question waits behind it,
    // then the panel slides out and is removed.
    void countdown_data() { DayAndNight(); }
    void countdown()
    {
        QFETCH(bool, night);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        // Has to be set before Start, since the countdown already covers the scene when the lesson
        // begins.
        Player::profile.gameSettings.isExerciseCountdownEnabled = true;
        LessonController* lesson = Start(night, 0);
        QVERIFY(lesson);
        QTest::qWait(1600); // the first digit has landed
        QVERIFY(Shown(Find(QStringLiteral("lessonCountdown"))));
        QVERIFY(Shown(Find(QStringLiteral("number1"))));
        // While the digits drop the lesson has no current question; the first one exists only as
        // the preloaded question until the countdown ends.
        QVERIFY(!lesson->QuestionMode());
        Shot(QStringLiteral("countdown"), night);
        // The first question's screen is built, its picture decoded, while the digits still drop:
        // nothing is left to build once they are done.
        QTRY_VERIFY_WITH_TIMEOUT(FindIn(Find(QStringLiteral("preloadedQuestion")), QStringLiteral("wordPic"))
                                     && FindIn(Find(QStringLiteral("preloadedQuestion")), QStringLiteral("wordPic"))->property("status").toInt() == 1,
                                 3000);
        // Repeated after the wait above to show that the screen was ready during the countdown.
        // Without these two checks the wait could have run past its end and still passed.
        QVERIFY(!lesson->QuestionMode());
        QVERIFY(Shown(Find(QStringLiteral("lessonCountdown"))));
        // Find returns nothing once the panel is removed, so this waits for its removal and not
        // just for it to slide out of view. The limit exceeds the macro's default of five seconds
        // because digits are still dropping.
        QTRY_VERIFY_WITH_TIMEOUT(!Find(QStringLiteral("lessonCountdown")), 8000);
        QVERIFY(lesson->QuestionMode());
        // The mode is read from the lesson because this test does not choose one; the line before
        // has made sure there is a question to ask.
        QTRY_VERIFY(Shown(Find(QStringLiteral("questionMode%1").arg(lesson->QuestionMode()->Mode()))));
    }

    // Writing modes 6 and 7: the translation and the picture; a skip opens the card at once.
    void writingModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("night");
        for (bool night : {false, true})
            for (int mode : {6, 7})
                QTest::addRow("mode %d %s", mode, night ? "night" : "day") << mode << night;
    }
    void writingModes()
    {
        QFETCH(int, mode);
        QFETCH(bool, night);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Words::questionModeRandomer() = {mode};
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        QCOMPARE(lesson->QuestionMode()->Mode(), mode);
        QVERIFY(Shown(Find(QStringLiteral("questionMode%1").arg(mode))));
        QVERIFY(Shown(Find(QStringLiteral("questionWordNative"))));
        QVERIFY(Shown(Find(QStringLiteral("hintBtn"))));
        const QString name = QStringLiteral("mode%1").arg(mode);
        Shot(name, night);
        lesson->progressBarController->btnSkipQuestion();
        // A skip has no answer's pause before the card, so waiting for the slide is enough,
        // against 1300 ms after an answer.
        QTest::qWait(700);
        QVERIFY(Shown(Find(QStringLiteral("wordCard"))));
        QVERIFY(Shown(Find(QStringLiteral("nextQuestionBtn"))));
        Shot(name + QStringLiteral("-card"), night);
    }

    // The word card with everything it can show (article, definition, translated sentences),
    // each of its popups, and its muted look.
    void cardPopupsAndThemes_data() { DayAndNight(); }
    void cardPopupsAndThemes()
    {
        QFETCH(bool, night);
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        VocabularyWord& w = Entry(3);
        w.article = QStringLiteral("a");
        w.mean = QStringLiteral("a thing you can see");
        w.meanNative = QStringLiteral("una cosa que se ve");
        w.exp1Native = QStringLiteral("La palabra3 está aquí.");
        // Mixes markup with a bare ampersand, so the screenshots show how the card draws both. No
        // check covers this, only the pictures do.
        w.exp2 = QStringLiteral("Another <i>word3</i> & more.");
        w.exp2Native = QStringLiteral("Otra palabra3.");
        w.scr = QStringLiteral("wɜːd");
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        NewWordModeController* card = lesson->QuestionMode()->Card();
        QVERIFY(Shown(Find(QStringLiteral("translateBtn"))));
        QVERIFY(Shown(Find(QStringLiteral("articleText"))));
        QVERIFY(Shown(Find(QStringLiteral("sentence1Alien"))));
        QVERIFY(!Shown(Find(QStringLiteral("sentence1Native"))));
        QVERIFY(Shown(Find(QStringLiteral("soundEnabled"))));
        Shot(QStringLiteral("card"), night);
        QQuickItem* scroll = Find(QStringLiteral("cardScroll"));
        scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
        QTest::qWait(50);
        QVERIFY(Shown(Find(QStringLiteral("extraBtn3"))));
        Shot(QStringLiteral("card-bottom"), night);
        // Back to the top, so the shots that follow show the head of the card and not its last
        // buttons.
        scroll->setProperty("contentY", 0);

        // The native sentence has to replace the other one, not appear beside it, so both are
        // checked after the call.
        card->TranslateCard();
        QTest::qWait(50);
        QVERIFY(!Shown(Find(QStringLiteral("sentence1Alien"))));
        QVERIFY(Shown(Find(QStringLiteral("sentence1Native"))));
        Shot(QStringLiteral("card-translated"), night);
        card->TranslateCard();

        // Pairs each popup's object name with the method that opens it. The report popup must stay
        // last: it is not closed but leads on to popupOtherReport, which the code after the loop
        // expects to find open.
        const struct { const char* name; void (NewWordModeController::*show)(); } popups[] = {
            {"popupRemoveWord", &NewWordModeController::ShowPopupRemoveWord},
            {"popupResetWord", &NewWordModeController::ShowPopupResetWord},
            {"popupSoundMuted", &NewWordModeController::ShowPopupMute},
            {"popupDontAgree", &NewWordModeController::ShowPopupDontAgree},
            {"popupReportContent", &NewWordModeController::ShowPopupReportContent},
        };
        for (const auto& p : popups) {
            (card->*p.show)();
            QTest::qWait(450);
            // Looked up only after opening, because a closed popup has no item. Its "popup"
            // property holds the controller that ClosePopup needs.
            QQuickItem* popup = Find(QLatin1String(p.name));
            QVERIFY(Shown(popup));
            // Exactly 1.0, so the fade-in must have ended within the 450 ms; otherwise the shot
            // would catch a half-transparent popup.
            QCOMPARE(popup->opacity(), 1.0);
            Shot(QStringLiteral("card-") + QLatin1String(p.name), night);
            (p.show == &NewWordModeController::ShowPopupReportContent)
                ? card->ShowPopupOtherReport(card->PopupReportContent())
                : card->ClosePopup(qobject_cast<CardPopupController*>(
                      popup->property("popup").value<QObject*>()));
            QTest::qWait(450);
            QVERIFY(!Shown(Find(QLatin1String(p.name)))); // closed popups are not even built
        }
        // Left open by the last pass of the loop, which opened it from the report popup.
        QVERIFY(Shown(Find(QStringLiteral("popupOtherReport"))));
        card->SetReportOtherText(QStringLiteral("The picture shows a cat"));
        QTest::qWait(50);
        Shot(QStringLiteral("card-popupOtherReport"), night);
        card->ClosePopup(card->PopupOtherReport());
        QTest::qWait(450);

        sound.muted = true;
        // Setting the flag sends no notice to the card, so it has to be told to look at the sound
        // state again.
        card->Refresh();
        QTest::qWait(50);
        QVERIFY(Shown(Find(QStringLiteral("soundMute"))));
        // On the card on screen (the next question, built ahead and hidden, has a card of its own).
        QVERIFY(!FindIn(Find(QStringLiteral("questionMode")), QStringLiteral("soundEnabled")));
        QVERIFY(!Shown(Find(QStringLiteral("playSlowlyBtn"))));
        Shot(QStringLiteral("card-muted"), night);
    }

    // The mistakes overview, the fix-mistakes popup, the all-done popup and the hub's countdown
    // backdrop, as the "Game" scene places them.
    void mistakesScreens_data() { DayAndNight(); }
    void mistakesScreens()
    {
        QFETCH(bool, night);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        // The four entries differ in their first value, but two share a 1 as their second. Grouped
        // by that second value, the first row of the list counts 2, while the popup's total counts
        // all 4.
        Player::profile.gameSettings.mistakes.list = {Mistake(0, 1), Mistake(1, 5), Mistake(2, 1), Mistake(3, 2)};
        canvas.reset();
        // The lambda captures night by value, so it stays valid after this function returns. It is
        // installed before the panels are built and shown.
        NightMode::SetSourceForTests([night] { return night; });
        QQuickItem* item = MakeCanvas(*engine, *window,
                                      "import QtQuick\nimport lesson\nItem { width: 1080; height: 1920\n"
                                      "MistakeListPanel { id: list; popupFixMistakesLesson: fix.fix }\n"
                                      "PopupFixMistakesLesson { id: fix; fakeLessonCountdown: backdrop.countdown;"
                                      " popupAllMistakesDone: done.done }\n"
                                      "PopupAllMistakesDone { id: done }\n"
                                      "FakeLessonCountdown { id: backdrop }\n}",
                                      QUrl(QStringLiteral("qrc:/lessontest/mistakes.qml")));
        QVERIFY(item);
        // From here canvas owns the item, and the controllers found below live inside it, so their
        // pointers are valid only as long as canvas keeps it.
        canvas.reset(item);
        auto* list = item->findChild<MistakeListController*>();
        auto* fix = item->findChild<PopupFixMistakesLessonController*>();
        auto* done = item->findChild<PopupAllMistakesDoneController*>();
        auto* backdrop = item->findChild<FakeLessonCoundownController*>();
        // findChild returns null for a controller that is not in the tree; stopping here keeps the
        // calls below from going through a null pointer.
        QVERIFY(list && fix && done && backdrop);

        list->ShowMistakeList();
        QTest::qWait(450);
        QCOMPARE(Theme::instance()->Night(), night);
        QVERIFY(Shown(Find(QStringLiteral("mistakeList"))));
        QCOMPARE(Find(QStringLiteral("mistakeItem0"))->findChild<QQuickItem*>("mistakeAmout")->property("text").toString(),
                 QStringLiteral("2"));
        Shot(QStringLiteral("mistakes"), night);

        list->FixMistakes();
        QTest::qWait(450);
        QVERIFY(Shown(Find(QStringLiteral("popupFixMistakesLesson"))));
        QCOMPARE(Find(QStringLiteral("popupFixMistakesLesson"))->findChild<QQuickItem*>("totalMistakes")
                     ->property("text").toString(), QStringLiteral("Mistakes: 4"));
        Shot(QStringLiteral("mistakes-fix"), night);

        // Emptied while the fix popup is open, so StartLesson has to look at the list when it is
        // called, not when the popup was shown. With nothing left it opens the all-done popup and
        // leaves the backdrop hidden.
        Player::profile.gameSettings.mistakes.list.clear();
        fix->StartLesson();
        QTest::qWait(450);
        QVERIFY(Shown(Find(QStringLiteral("popupAllMistakesDone"))));
        QVERIFY(!backdrop->IsShown());
        Shot(QStringLiteral("mistakes-all-done"), night);
        done->ClosePopup();
        fix->ClosePopup();
        QTest::qWait(450);

        // One mistake is enough for the other branch: the same call now shows the backdrop and
        // loads the scene.
        Player::profile.gameSettings.mistakes.list = {Mistake(0, 1)};
        fix->StartLesson();
        QTest::qWait(50);
        QVERIFY(Shown(Find(QStringLiteral("fakeLessonCountdown"))));
        // The list is not cleared in this test, so a single "Lesson" also proves that the earlier
        // start without mistakes loaded no scene.
        QCOMPARE(scenes.loaded, QStringList{"Lesson"});
        Shot(QStringLiteral("countdown-backdrop"), night);
    }
};

// Creates the application object and runs the private slots in the order they are declared. The
// moc include below is needed because the Q_OBJECT class is defined in a .cpp, and it has to come
// after the class.
QTEST_MAIN(LessonSceneTest)
#include "LessonSceneTest.moc"
