// The "Lesson" scene drawn offscreen: each question mode, its answer card, the new-word card and
// the lesson-over card, by day and at night; screenshots in the build folder.
#include "LessonFixture.h"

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

class LessonSceneTest : public LessonFixture {
    Q_OBJECT

    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> canvas;

    LessonController* Start(bool night)
    {
        canvas.reset();
        NightMode::SetSourceForTests([night] { return night; });
        QQuickItem* item = MakeCanvas(*engine, *window,
                                      "import QtQuick\nItem { width: 1080; height: 1920\n"
                                      "Loader { anchors.fill: parent; source: \"qrc:/app/scenes/Lesson.qml\" }\n}",
                                      QUrl(QStringLiteral("qrc:/lessontest/canvas.qml")));
        if (!item)
            return nullptr;
        canvas.reset(item);
        QTest::qWait(700); // the first slide-in
        return item->findChild<LessonController*>();
    }

    QQuickItem* Find(const QString& name) const { return FindIn(canvas.get(), name); }
    static QQuickItem* FindIn(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = FindIn(child, name))
                return found;
        return nullptr;
    }
    static bool Shown(const QQuickItem* item)
    {
        for (; item; item = item->parentItem())
            if (!item->isVisible() || item->opacity() == 0)
                return false;
        return true;
    }
    void Shot(const QString& name, bool night)
    {
        const QString folder = QStringLiteral(SCREENSHOT_DIR);
        QDir().mkpath(folder);
        QVERIFY(window->grabWindow().save(folder + QStringLiteral("/%1-%2.png").arg(name, night ? "night" : "day")));
    }

private slots:
    void init()
    {
        InitLesson();
        CachePictures();
        UseInterfaceTexts(QStringLiteral("en"));
        RegisterPlatformQml(nullptr);
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        window->resize(540, 960);
        window->setColor(Qt::black);
        window->show();
    }
    void cleanup()
    {
        canvas.reset();
        window.reset();
        engine.reset();
        CleanupLesson();
    }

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
