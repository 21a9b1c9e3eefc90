// The app's real scenes from start to "Game" for a returning learner with 10,000 words, on a new
// day, with the real preference store in WORDS_DATA_DIR; start_to_game.sh counts the store's file
// writes of this run from outside, memory.py samples its resident size at the lines it prints.
//   usage: start_to_game --seed [WORDS]   writes the learner's store (10,000 words unless told) into
//                                         WORDS_DATA_DIR
//          start_to_game          starts, taps the introduction's start, waits in "Game", quits
//          start_to_game --lesson as above, then taps the day's first open exercise, answers
//                                 every question rightly by taps, waits on its lesson-over card,
//                                 taps continue and waits in "Game" again
// Printed: "scene NAME" at each scene change, "tap study" 0.5 s before the exercise's tap,
// "question N" when the Nth question has slid in (the lesson holds still 3 s at the 4th),
// "lesson over" when the lesson-over card stands (0.5 s before continue is tapped).

#include "AppServices.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "QuestionModeController.h"
#include "Player.h"
#include "SceneLoader.h"
#include "TimeFormat.h"
#include "Words.h"
#include "platform/IniPreferenceStore.h"
#include "platform/QmlRegistration.h"
#include "../LearnerWords.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>

#include <cstdio>

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

namespace {

int Seed(int words)
{
    IniPreferenceStore store;
    Player::SetStore(&store);
    Player::profile = Profile();
    Player::profile.id = 1;
    FillLearnerWords(Player::profile, words);
    Player::SaveProfileDataOnLocal();
    store.SetString(PrefKeys::ProfileLastGood, store.GetString(PrefKeys::Profile, QString()));
    store.SetString(PrefKeys::GameFirstLaunchDate, TimeFormat::FormatDateTime(Words::Now().addDays(-10)));
    store.SetInt(PrefKeys::ApplyPatchTime, 1);
    Player::SetStore(nullptr);
    return 0;
}

QObject* FindByClass(QQmlApplicationEngine& engine, const char* name)
{
    for (QObject* root : engine.rootObjects())
        for (QObject* o : root->findChildren<QObject*>())
            if (QString::fromLatin1(o->metaObject()->className()).startsWith(QLatin1String(name)))
                return o;
    return nullptr;
}

// The first item shown (as far as its own and its parents' visibility go) of that name, in the
// item's tree.
QQuickItem* FindItem(QQuickItem* in, const QString& name)
{
    if (!in)
        return nullptr;
    for (QQuickItem* child : in->childItems()) {
        if (!child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = FindItem(child, name))
            return found;
    }
    return nullptr;
}

bool Shown(QQuickItem* item)
{
    for (QQuickItem* i = item; i; i = i->parentItem())
        if (!i->isVisible() || qFuzzyIsNull(i->opacity()))
            return false;
    return item != nullptr;
}

void Print(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// A learner in the lesson: one step every 50 ms once what it waits for is on screen, each a
// mouse press and release on the item's centre, as a finger would.
class LessonWalk : public QObject {
public:
    explicit LessonWalk(QQmlApplicationEngine& engine) : m_window(qobject_cast<QQuickWindow*>(engine.rootObjects().value(0)))
    {
        m_tick.setInterval(50);
        QObject::connect(&m_tick, &QTimer::timeout, this, [this] { Step(); });
    }

    void StartAtGame()
    {
        QTimer::singleShot(3000, this, [this] {
            Print(QStringLiteral("tap study"));
            QTimer::singleShot(500, this, [this] {
                Tap(FindItem(Root(), QStringLiteral("exercisesSceneBtn")), QStringLiteral("exercisesSceneBtn"));
                m_stage = Stage::ExerciseList;
                m_tick.start();
            });
        });
    }

    bool InLesson() const { return m_stage != Stage::Idle; }
    bool Done() const { return m_stage == Stage::Done; }

private:
    enum class Stage { Idle, ExerciseList, Question, Card, Over, Done };

    void Tap(QQuickItem* item, const QString& what)
    {
        if (!item || !m_window) {
            Print(QStringLiteral("nothing to tap: ") + what);
            QCoreApplication::exit(1);
            return;
        }
        const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        const QPointF global = m_window->mapToGlobal(at);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, at, global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            event.setTimestamp(m_stamp += 100);
            QCoreApplication::sendEvent(m_window, &event);
        }
    }

    QQuickItem* Root() const { return m_window ? m_window->contentItem() : nullptr; }

    // Steps resume after ms.
    void Wait(int ms)
    {
        m_tick.stop();
        QTimer::singleShot(ms, this, [this] { m_tick.start(); });
    }

    void Step()
    {
        switch (m_stage) {
        case Stage::Idle:
        case Stage::Done:
            return;
        case Stage::ExerciseList: {
            if (!Shown(FindItem(Root(), QStringLiteral("exercisesScene"))))
                return;
            const auto& exercises = Words::dailyExercises().exerciseList;
            for (std::size_t i = 0; i < exercises.size(); ++i) {
                if (exercises[i].isFinished || exercises[i].exerciseType == QLatin1String("interval_words"))
                    continue;
                QQuickItem* card = FindItem(Root(), QStringLiteral("exercise%1").arg(i));
                if (!Shown(card))
                    return; // the list is still being laid out
                Wait(350); // the panel's slide
                QTimer::singleShot(300, this, [this, card] { Tap(FindItem(card, QStringLiteral("startExercise")), QStringLiteral("startExercise")); });
                m_stage = Stage::Question;
                return;
            }
            Print(QStringLiteral("no open exercise"));
            QCoreApplication::exit(1);
            return;
        }
        case Stage::Question: {
            if (Shown(FindItem(Root(), QStringLiteral("lessonOver")))) {
                m_stage = Stage::Over;
                Wait(1000); // the card slides in
                return;
            }
            QQuickItem* slot = FindItem(Root(), QStringLiteral("questionMode"));
            auto* screen = slot ? slot->property("item").value<QQuickItem*>() : nullptr;
            auto* question = screen ? qobject_cast<QuestionModeController*>(screen->property("question").value<QObject*>())
                                    : nullptr;
            if (!question || slot->x() != 0 || question == m_asked)
                return;
            m_asked = question;
            Print(QStringLiteral("question %1").arg(++m_questions));
            if (m_questions != 4) {
                Answer(screen, question);
                return;
            }
            m_tick.stop();
            QTimer::singleShot(3000, this, [this, screen = QPointer<QQuickItem>(screen)] {
                if (screen && m_asked)
                    Answer(screen, m_asked);
                m_tick.start();
            });
            return;
        }
        case Stage::Card: {
            QQuickItem* screen = m_asked ? FindScreenOf(m_asked) : nullptr;
            if (!screen || !m_asked->Card()->IsNextBtnEnabled())
                return;
            // The answer's card has slid up to its place.
            QQuickItem* card = m_asked->Mode() != 0 ? FindItem(screen, QStringLiteral("answerWrap")) : nullptr;
            if (card && card->y() != 0)
                return;
            QQuickItem* next = FindItem(screen, QStringLiteral("nextQuestionBtn"));
            if (!Shown(next))
                return;
            Tap(next, QStringLiteral("nextQuestionBtn"));
            m_stage = Stage::Question;
            return;
        }
        case Stage::Over:
            Print(QStringLiteral("lesson over"));
            m_stage = Stage::Done;
            m_tick.stop();
            QTimer::singleShot(500, this, [this] { Tap(FindItem(Root(), QStringLiteral("continueBtn")), QStringLiteral("continueBtn")); });
            return;
        }
    }

    void Answer(QQuickItem* screen, QuestionModeController* question)
    {
        if (question->Mode() >= 6) {
            question->SetAsCorrectAnswer(); // the writing modes: a typed answer taken as right
        } else if (question->Mode() != 0) {
            const LessonQuestion& q = question->question();
            const QString name = q.IsChoice() ? QStringLiteral("answer%1").arg(q.rightPosition) : QStringLiteral("btnYes");
            Tap(FindItem(screen, name), name + QStringLiteral(" of mode %1").arg(question->Mode()));
        }
        m_stage = Stage::Card;
    }

    QQuickItem* FindScreenOf(QuestionModeController* question) const
    {
        QQuickItem* slot = FindItem(Root(), QStringLiteral("questionMode"));
        auto* screen = slot ? slot->property("item").value<QQuickItem*>() : nullptr;
        return screen && screen->property("question").value<QObject*>() == question ? screen : nullptr;
    }

    QQuickWindow* m_window;
    QTimer m_tick;
    Stage m_stage = Stage::Idle;
    QPointer<QuestionModeController> m_asked;
    int m_questions = 0;
    ulong m_stamp = 1000;
};

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("WordsApp"));
    QGuiApplication::setApplicationName(QStringLiteral("Words"));
    if (argc > 1 && QByteArray(argv[1]) == "--seed")
        return Seed(argc > 2 ? QByteArray(argv[2]).toInt() : 10000);

    AppServices::Start();
    QQmlApplicationEngine engine;
    RegisterPlatformQml(&engine);
    engine.load(QUrl(QStringLiteral("qrc:/app/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    const bool lesson = argc > 1 && QByteArray(argv[1]) == "--lesson";
    LessonWalk walk(engine);
    QObject::connect(SceneLoader::instance(), &SceneLoader::sceneChanged, &app, [&engine, &walk, lesson] {
        const QString scene = SceneLoader::instance()->SceneName();
        Print(QStringLiteral("scene ") + scene);
        if (scene == QLatin1String("Intro")) {
            QTimer::singleShot(500, &engine, [&engine] {
                if (QObject* hello = FindByClass(engine, "HelloController"))
                    QMetaObject::invokeMethod(hello, "Begin");
            });
        } else if (scene == QLatin1String("Game")) {
            if (lesson && !walk.InLesson())
                walk.StartAtGame();
            else if (!lesson || walk.Done())
                QTimer::singleShot(3000, qApp, &QCoreApplication::quit);
        }
    });
    QTimer::singleShot(lesson ? 240000 : 60000, qApp, [] { Print(QStringLiteral("timed out")); QCoreApplication::exit(1); });
    SceneLoader::instance()->LoadScene(QStringLiteral("Preload"));
    return app.exec();
}
