// The "Lesson" scene drawn offscreen: each question mode, its answer card, the new-word card and
// the lesson-over card, by day and at night; screenshots in the build folder.
#include "LessonSceneFixture.h"

#include "LessonController.h"
#include "LessonOverController.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "QuestionModeController.h"
#include "Theme.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"

#include <QDir>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <memory>

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

class LessonSceneTest : public LessonSceneFixture {
    Q_OBJECT

private slots:
    void init() { InitScene(QStringLiteral(SCREENSHOT_DIR)); }
    void cleanup() { CleanupScene(); }

    // Each question mode on screen, then its answer card after the answer's pause.
    void questionModesAndTheirCards_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("night");
        for (bool night : {false, true})
            for (int mode = 1; mode <= 5; ++mode)
                QTest::addRow("mode %d %s", mode, night ? "night" : "day") << mode << night;
    }
    void questionModesAndTheirCards()
    {
        QFETCH(int, mode);
        QFETCH(bool, night);
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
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
            const int wrong = q->question().rightPosition == 0 ? 1 : 0;
            QQuickItem* button = Find(QStringLiteral("answer%1").arg(wrong));
            QVERIFY(Shown(button));
            q->ChooseAnswer(wrong);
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
        Words::questionModeRandomer() = {1, 2, 5};
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        QCOMPARE(lesson->QuestionMode()->Mode(), 0);
        QVERIFY(Shown(Find(QStringLiteral("wordCard"))));
        QVERIFY(!Shown(Find(QStringLiteral("btnSkip"))));
        Shot(QStringLiteral("newword"), night);

        for (int asked = 0; !lesson->lessonOverController->IsShown(); ++asked) {
            QVERIFY2(asked < 10, "the lesson does not end");
            QuestionModeController* q = lesson->QuestionMode();
            if (q->Mode() != 0) {
                q->ChooseAnswer(q->question().rightPosition);
                QTest::qWait(700);
            }
            QVERIFY(q->Card()->IsNextBtnEnabled());
            q->Card()->NextQuestion();
            QTest::qWait(600);
        }
        QTest::qWait(1000); // the wait, then the slide-in
        QVERIFY(Shown(Find(QStringLiteral("lessonOver"))));
        QCOMPARE(lesson->lessonOverController->LitSegments(), 20);
        QCOMPARE(sound.Count("over"), 1);
        Shot(QStringLiteral("lesson-over"), night);
    }
};

QTEST_MAIN(LessonSceneTest)
#include "LessonSceneTest.moc"
