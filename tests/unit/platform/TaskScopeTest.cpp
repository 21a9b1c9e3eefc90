/*
 * Runs coroutine tasks in a TaskScope against a fake HTTP client and checks their order, timing
 * and stopping. Loader supplies the usual load: its loop awaits one fetch per name, then a pause,
 * and each step writes to a log that the tests compare as a whole. Tasks move on only while events
 * are processed, so after starting one a test spins the event loop until a condition holds or a
 * time has passed. A stopped scope ends waits early, and the task itself must then look at
 * Stopped() or at the result of Sleep and return.
 */
#include "platform/FakeHttpClient.h"
#include "platform/TaskScope.h"
#include "TestMain.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// A loop in the shape of the media download: a fetch per item, each a nested task, with a pause.
struct Loader {
    FakeHttpClient http;
    QStringList log;
    // Declared last: stops the tasks before the rest goes.
    TaskScope scope{&http};

    // The name is taken by value because the coroutine outlives the call expression: a copy in its
    // frame is still valid when Get resumes it.
    QCoro::Task<> Fetch(QString name)
    {
        log << "fetch " + name;
        const HttpResult r = co_await scope.Get(QUrl("https://example.test/" + name));
        // A stop also resumes this wait, so the result means nothing until Stopped() has been
        // asked. Without the check a stopped fetch would log a "got" line.
        if (scope.Stopped()) {
            log << "fetch " + name + " stopped";
            co_return;
        }
        log << QStringLiteral("got %1 %2").arg(name, r.ok ? "ok" : "fail");
    }

    QCoro::Task<> Loop(QStringList names)
    {
        for (const QString& name : names) {
            co_await Fetch(name);
            if (scope.Stopped())
                co_return;
            // Sleep gives false when the scope was stopped during the pause, so "after" is logged
            // only for a pause that ran its full time.
            const bool waited = co_await scope.Sleep(20ms);
            if (!waited)
                co_return;
            log << "after " + name;
        }
        log << "done";
    }
};
} // namespace

TEST(TaskScope, StepsRunInOrder)
{
    Loader l;
    l.http.ScriptOk(QUrl("https://example.test/a"), "A", 10);
    l.http.ScriptOk(QUrl("https://example.test/b"), "B", 10);
    l.scope.Start(l.Loop({"a", "b"}));
    // The loop counts as one running task; the fetch nested in it adds nothing to the number.
    EXPECT_EQ(l.scope.Running(), 1);
    ASSERT_TRUE(SpinUntil([&] { return l.scope.Running() == 0; }));
    EXPECT_EQ(l.log, (QStringList{"fetch a", "got a ok", "after a", "fetch b", "got b ok", "after b", "done"}));
    EXPECT_EQ(l.http.MaxInFlight(), 1);
}

// A wait never ends before its time (a coarse timer ends a long one up to 5% early).
TEST(TaskScope, SleepWaitsItsTime)
{
    // At 5% early, 120 ms would end at 114 and 900 ms at 855, both below the limits of 119 and 899
    // checked below.
    for (const std::chrono::milliseconds wait : {120ms, 900ms}) {
        SCOPED_TRACE(wait.count());
        TaskScope scope;
        QElapsedTimer clock;
        // Stays -1 if the sleep is cut short, so the spin below then times out and fails the test.
        qint64 woke = -1;
        clock.start();
        scope.Start([&]() -> QCoro::Task<> {
            const bool waited = co_await scope.Sleep(wait);
            if (waited)
                woke = clock.elapsed();
        });
        ASSERT_TRUE(SpinUntil([&] { return woke >= 0; }, 5000));
        EXPECT_GE(woke, wait.count() - 1); // the clock reads whole milliseconds
    }
}

TEST(TaskScope, StopAllEndsLoopAndRunningFetchAtOnce)
{
    Loader l;
    l.http.ScriptOk(QUrl("https://example.test/a"), "A", 5);
    l.http.ScriptOk(QUrl("https://example.test/b"), "B", 5000); // still in flight when stopped
    l.http.ScriptOk(QUrl("https://example.test/c"), "C", 5);
    l.scope.Start(l.Loop({"a", "b", "c"}));
    ASSERT_TRUE(SpinUntil([&] { return l.log.contains("fetch b"); }));
    SpinFor(20);
    EXPECT_EQ(l.http.InFlight(), 1);

    l.scope.StopAll();
    // The fetch and the loop ended inside StopAll: no step after it.
    EXPECT_EQ(l.scope.Running(), 0);
    EXPECT_EQ(l.http.InFlight(), 0);
    const QStringList atStop = l.log;
    // Five times the loop's 20 ms pause, so a loop that had gone on would have changed the log by
    // now.
    SpinFor(100);
    EXPECT_EQ(l.log, atStop);
    EXPECT_EQ(l.log, (QStringList{"fetch a", "got a ok", "after a", "fetch b", "fetch b stopped"}));
    EXPECT_EQ(l.http.Requests().size(), 2); // c was never asked for
}

TEST(TaskScope, StopDuringSleepEndsTheTask)
{
    Loader l;
    l.http.ScriptOk(QUrl("https://example.test/a"), "A", 0);
    l.scope.SetHttpClient(&l.http);
    l.scope.Start(l.Loop({"a", "b"}));
    ASSERT_TRUE(SpinUntil([&] { return l.log.contains("got a ok"); }));
    l.scope.StopAll(); // the loop sits in its 20 ms pause
    EXPECT_EQ(l.scope.Running(), 0);
    SpinFor(60);
    EXPECT_EQ(l.log, (QStringList{"fetch a", "got a ok"}));
}

TEST(TaskScope, StartAfterStopRunsAFreshRun)
{
    Loader l;
    l.http.ScriptOk(QUrl("https://example.test/a"), "A", 5000);
    l.scope.Start(l.Loop({"a"}));
    SpinFor(20);
    l.scope.StopAll();
    // The stopped state lasts after StopAll() has returned; the next Start() clears it, as checked
    // below.
    EXPECT_TRUE(l.scope.Stopped());

    l.http.ScriptOk(QUrl("https://example.test/b"), "B", 5);
    l.log.clear();
    l.scope.Start(l.Loop({"b"}));
    EXPECT_FALSE(l.scope.Stopped());
    ASSERT_TRUE(SpinUntil([&] { return l.scope.Running() == 0; }));
    EXPECT_EQ(l.log, (QStringList{"fetch b", "got b ok", "after b", "done"}));
}

TEST(TaskScope, StopIssuedFromInsideATaskStopsItsCaller)
{
    // The no-space path: the running fetch itself stops the scope; its loop must not go on.
    TaskScope scope;
    QStringList log;
    // A coroutine lambda reads its captures through the closure object, so this one is a named
    // local that lives until the loop has ended.
    auto fetch = [&]() -> QCoro::Task<> {
        co_await scope.Sleep(5ms);
        log << "write failed";
        scope.StopAll();
    };
    scope.Start([&]() -> QCoro::Task<> {
        for (int i = 0; i < 3; ++i) {
            co_await fetch();
            if (scope.Stopped())
                co_return;
            log << QStringLiteral("next %1").arg(i);
        }
    });
    ASSERT_TRUE(SpinUntil([&] { return scope.Running() == 0; }));
    EXPECT_EQ(log, QStringList{"write failed"});
}

TEST(TaskScope, DestroyingTheScopeStopsItsTasks)
{
    // Both flags live outside the inner block because the task still writes sawStop while the
    // scope is being destroyed.
    bool stepped = false;
    bool sawStop = false;
    {
        auto scope = std::make_unique<TaskScope>();
        TaskScope* s = scope.get();
        scope->Start([s, &stepped, &sawStop]() -> QCoro::Task<> {
            const bool slept = co_await s->Sleep(50ms);
            if (!slept) {
                sawStop = true;
                co_return;
            }
            stepped = true;
        });
    }
    SpinFor(100);
    EXPECT_TRUE(sawStop);
    EXPECT_FALSE(stepped);
}

TEST(TaskScope, TimeScaleShortensSleeps)
{
    // 3.3 s x 0.01 gives about 33 ms, far under the 1000 ms limit, while an unscaled sleep would
    // miss it.
    TaskScope::SetTimeScale(0.01);
    TaskScope scope;
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    scope.Start([&]() -> QCoro::Task<> {
        co_await scope.SleepSeconds(3.3);
        done = true;
    });
    // EXPECT and not ASSERT: a failed ASSERT would return before the static scale is put back to
    // 1.0, and later tests would sleep too briefly.
    EXPECT_TRUE(SpinUntil([&] { return done; }, 2000));
    EXPECT_LT(clock.elapsed(), 1000);
    TaskScope::SetTimeScale(1.0);
}
