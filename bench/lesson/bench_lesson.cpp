// The "Lesson" scene offscreen with the software renderer:
//   frames  one 20-word lesson answered right to its end: from each answer until its card has
//           opened, and from each card's next until the next question stands (the last card's
//           next, to the lesson-over screen, apart), every frame interval (what the learner sees)
//           and the interface thread's work in it (the interval less the time the event loop
//           slept), against the 16 ms budget, with the machine's load average;
//   memory  30 short lessons in a row, each in a freshly loaded scene; resident size and heap in
//           use after the 5th and the 30th (and medians around them).
#include "LessonFixture.h"

#include "LessonController.h"
#include "LessonOverController.h"
#include "LessonQuestion.h"
#include "NewWordModeController.h"
#include "QuestionModeController.h"
#include "platform/NightMode.h"
#include "platform/QmlRegistration.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

namespace {

long ResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Allocated and not yet freed, in KiB (-1 where the C library does not tell).
long HeapInUseKiB()
{
#ifdef __GLIBC__
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
#else
    return -1;
#endif
}

void TrimHeap()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// The frame intervals that fall into one stretch of time, from its start (ms).
struct Stretch {
    double from = 0, to = 0;
};

// The 1, 5 and 15 minute load averages.
QByteArray LoadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() >= 3 ? parts[0] + ' ' + parts[1] + ' ' + parts[2] : QByteArray("?");
}

constexpr double kBudgetMs = 16.0;
// The offscreen window has no display to wait for: its frames follow the animation timer, about
// 16 ms apart. A frame interval counts as stalled when the interface thread worked over the
// budget in it, or when it spans more than two display refreshes.
constexpr double kMissedRefreshMs = 2000.0 / 60.0;

} // namespace

class LessonBench : public LessonFixture {
    Q_OBJECT

public:
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    std::unique_ptr<QQuickItem> canvas;
    QElapsedTimer clock;
    QList<double> frames; // frame ends, ms since clock start
    QList<double> busy;   // the interface thread's work since the frame before, ms
    qint64 idleNs = 0;    // the event loop's sleep since the last frame
    qint64 sleptAt = -1;

    double Now() const { return clock.nsecsElapsed() / 1e6; }

    // Runs the event loop for ms as the app's does. (QTest::qWait sleeps 10 ms at a time between
    // its rounds of events, which puts the frames on a 10 ms grid.)
    static void Wait(int ms)
    {
        QEventLoop loop;
        QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }

    void Teardown()
    {
        canvas.reset();
        window.reset();
        engine.reset();
        CleanupLesson();
    }

    void Setup()
    {
        InitLesson();
        UseInterfaceTexts(QStringLiteral("en"));
        RegisterPlatformQml(nullptr);
        engine = std::make_unique<QQmlEngine>();
        window = std::make_unique<QQuickWindow>();
        // As the app's window does: asynchronous loads are built a little between frames.
        engine->setIncubationController(window->incubationController());
        window->resize(540, 960);
        window->show();
        clock.start();
        QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance();
        connect(loop, &QAbstractEventDispatcher::aboutToBlock, this, [this] { sleptAt = clock.nsecsElapsed(); },
                Qt::DirectConnection);
        connect(loop, &QAbstractEventDispatcher::awake, this, [this] {
            if (sleptAt >= 0)
                idleNs += clock.nsecsElapsed() - sleptAt;
            sleptAt = -1;
        }, Qt::DirectConnection);
        connect(window.get(), &QQuickWindow::frameSwapped, this, [this] {
            const double now = Now();
            busy << (frames.isEmpty() ? 0.0 : now - frames.last() - idleNs / 1e6);
            frames << now;
            idleNs = 0;
        }, Qt::DirectConnection);
    }

    LessonController* Load()
    {
        canvas.reset();
        QQuickItem* item = MakeCanvas(*engine, *window,
                                      "import QtQuick\nItem { width: 1080; height: 1920\n"
                                      "Loader { anchors.fill: parent; source: \"qrc:/app/scenes/Lesson.qml\" }\n}",
                                      QUrl(QStringLiteral("qrc:/lessonbench/canvas.qml")));
        if (!item)
            return nullptr;
        canvas.reset(item);
        return item->findChild<LessonController*>();
    }

    static void AnswerRight(QuestionModeController* q)
    {
        const LessonQuestion& lq = q->question();
        if (lq.IsChoice())
            q->ChooseAnswer(lq.rightPosition);
        else
            q->SetAsCorrectAnswer();
    }

    // Over the stretches of one kind: the slowest frame interval (from each stretch's start),
    // the longest work in one, and the stalled ones.
    struct Figures {
        double slowestInterval = 0;
        double longestBusy = 0;
        int stalled = 0;
        int busyOverBudget = 0;
        int intervalsOverBudget = 0;
        int missedRefresh = 0;
        int frames = 0;
        QList<double> intervals;
    };
    void Measure(const Stretch& s, Figures& f) const
    {
        double last = s.from;
        for (int k = 0; k < frames.size(); ++k) {
            const double t = frames[k];
            if (t <= s.from || t > s.to)
                continue;
            const double interval = t - last;
            // The stretch's first interval begins at the stretch, not at a frame.
            const double work = last == s.from ? std::min(busy[k], interval) : busy[k];
            f.intervals << interval;
            ++f.frames;
            f.slowestInterval = std::max(f.slowestInterval, interval);
            f.longestBusy = std::max(f.longestBusy, work);
            f.intervalsOverBudget += interval > kBudgetMs;
            f.busyOverBudget += work > kBudgetMs;
            f.missedRefresh += interval > kMissedRefreshMs;
            f.stalled += work > kBudgetMs || interval > kMissedRefreshMs;
            last = t;
        }
    }
    static double Percentile(QList<double> values, double p)
    {
        if (values.isEmpty())
            return 0;
        std::sort(values.begin(), values.end());
        return values[std::min<qsizetype>(values.size() - 1, qsizetype(p * double(values.size())))];
    }

    int Frames()
    {
        GiveLearner(std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, 9,
                    JobNames::RepeatUserDictionary, {}, 20);
        CachePictures(20);
        Player::profile.gameSettings.exercise_size = 20;
        Player::profile.gameSettings.isUnlimitedMode = true;
        Player::SaveProfileDataOnLocal();
        LessonController* lesson = Load();
        if (!lesson)
            return 1;
        Wait(700);
        const QByteArray loadBefore = LoadAverage();
        QList<Stretch> toCard, toQuestion;
        int asked = 0;
        while (!lesson->lessonOverController->IsShown() && asked < 200) {
            QuestionModeController* q = lesson->QuestionMode();
            if (!q)
                break;
            if (q->Mode() != 0) {
                const double t = Now();
                AnswerRight(q);
                Wait(1700); // the pause, the card's slide and fade
                toCard << Stretch{t, Now()};
            }
            const double t = Now();
            q->Card()->NextQuestion();
            Wait(700); // the slide-in
            toQuestion << Stretch{t, Now()};
            ++asked;
        }
        // The last card's next leads to the lesson-over screen, not to a question.
        const QList<Stretch> toOver = toQuestion.isEmpty() ? QList<Stretch>{} : QList<Stretch>{toQuestion.takeLast()};
        Figures card, question, over;
        for (const Stretch& s : toCard)
            Measure(s, card);
        for (const Stretch& s : toQuestion)
            Measure(s, question);
        for (const Stretch& s : toOver)
            Measure(s, over);
        std::printf("lesson frames: %d questions, %lld frames; load average %s at the start, %s at the end\n", asked,
                    static_cast<long long>(frames.size()), loadBefore.constData(), LoadAverage().constData());
        for (const auto& [name, f] : {std::pair{"answer -> card", card}, std::pair{"card next -> question", question},
                                      std::pair{"last card -> lesson over", over}})
            std::printf("  %-25s stalled frames %d of %d: work over 16 ms %d (longest %.1f ms), intervals over "
                        "33 ms %d; slowest frame interval %.1f ms, median %.1f, 99th %.1f, over 16 ms %d\n",
                        name, f.stalled, f.frames, f.busyOverBudget, f.longestBusy, f.missedRefresh,
                        f.slowestInterval, Percentile(f.intervals, 0.5), Percentile(f.intervals, 0.99),
                        f.intervalsOverBudget);
        const bool met = card.stalled + question.stalled == 0;
        std::printf("  16 ms goal, answer -> card and card next -> question: %s\n", met ? "met" : "NOT met");
        // Only a lesson that did not reach its end is a failure of the benchmark itself.
        return lesson->lessonOverController->IsShown() ? 0 : 2;
    }

    int Memory()
    {
        // After each lesson, once its scene is gone and settled: the resident size, and the heap
        // in use (glibc: what is allocated and not freed, whatever the heap holds back for reuse).
        // A leak grows the heap in use; fragmentation and memory held for reuse move only the
        // resident size, which malloc_trim (as the app's scene change) mostly takes back.
        std::vector<long> untrimmed, resident, heap;
        for (int n = 1; n <= 30; ++n) {
            GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
            CachePictures(2);
            LessonController* lesson = Load();
            if (!lesson)
                return 1;
            QTest::qWait(600);
            for (int asked = 0; !lesson->lessonOverController->IsShown() && asked < 20; ++asked) {
                QuestionModeController* q = lesson->QuestionMode();
                if (!q)
                    break;
                q->AnimationInFinished();
                if (q->Mode() != 0) {
                    AnswerRight(q);
                    q->ShowAnswer();
                }
                q->Card()->NextQuestion();
                QTest::qWait(60);
            }
            QTest::qWait(300);
            canvas.reset();
            QTest::qWait(100);
            engine->collectGarbage();
            engine->trimComponentCache();
            // The stand-in server keeps every request it was sent (here each lesson's profile
            // upload): that log is the bench's, not the app's.
            http.ClearRequests();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QTest::qWait(200);
            untrimmed.push_back(ResidentKiB());
            TrimHeap();
            resident.push_back(ResidentKiB());
            heap.push_back(HeapInUseKiB());
        }
        const auto growth = [](long from, long to) { return from > 0 ? 100.0 * double(to - from) / double(from) : 0.0; };
        const double rss = growth(resident[4], resident[29]);
        std::printf("lesson memory: resident after lesson 5: %ld KiB, after lesson 30: %ld KiB (%+.1f%%, %s)\n",
                    resident[4], resident[29], rss, rss <= 5.0 ? "within the 5% goal" : "OVER the 5% goal");
        std::printf("  median of lessons 3-7 %ld KiB, of lessons 26-30 %ld KiB (%+.1f%%)\n", Median(resident, 2, 7),
                    Median(resident, 25, 30), growth(Median(resident, 2, 7), Median(resident, 25, 30)));
        std::printf("  before malloc_trim: after lesson 5: %ld KiB, after lesson 30: %ld KiB (%+.1f%%)\n", untrimmed[4],
                    untrimmed[29], growth(untrimmed[4], untrimmed[29]));
        std::printf("  heap in use after lesson 5: %ld KiB, after lesson 30: %ld KiB (%+.1f%%, %+.1f KiB a lesson)\n",
                    heap[4], heap[29], growth(heap[4], heap[29]), double(heap[29] - heap[4]) / 25.0);
        return 0;
    }

    static long Median(std::vector<long> values, int from, int to)
    {
        std::vector<long> part(values.begin() + from, values.begin() + to);
        std::sort(part.begin(), part.end());
        return part[part.size() / 2];
    }
};

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QStringLiteral("frames");
    LessonBench bench;
    bench.Setup();
    const int result = mode == QLatin1String("memory") ? bench.Memory() : bench.Frames();
    bench.Teardown();
    return result;
}

#include "bench_lesson.moc"
