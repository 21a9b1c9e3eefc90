#pragma once
#include "platform/Http.h"

#include <QCoroTask>
#include <QTimer>

#include <chrono>
#include <concepts>
#include <coroutine>
#include <memory>

// Awaitable: resumes after `duration`, or at once when `cancel` fires. Yields true when the time
// passed, false when cancelled.
class WaitOrCancel {
public:
    WaitOrCancel(std::chrono::milliseconds duration, CancelToken cancel);
    WaitOrCancel(const WaitOrCancel&) = delete;
    // Movable only before it is awaited.
    WaitOrCancel(WaitOrCancel&& other) noexcept
        : duration_(other.duration_), cancel_(std::move(other.cancel_)), cancelled_(other.cancelled_) {}
    WaitOrCancel& operator=(const WaitOrCancel&) = delete;
    ~WaitOrCancel();

    bool await_ready() const noexcept { return cancel_ && cancel_->IsCancelled(); }
    void await_suspend(std::coroutine_handle<> waiting);
    bool await_resume() const noexcept { return !(cancel_ && cancel_->IsCancelled()) && !cancelled_; }

private:
    void Finish(bool cancelled);

    std::chrono::milliseconds duration_;
    CancelToken cancel_;
    QTimer* timer_ = nullptr;
    QMetaObject::Connection cancelConnection_;
    std::coroutine_handle<> waiting_;
    bool cancelled_ = false;
};

// The resumable tasks of one component, all on the interface thread.
//
// StopAll() stops every task of the scope at once: each task suspended at one of the scope's await
// points (Sleep, Get, PostForm) is resumed right away with a "stopped" answer, in-flight requests
// are aborted, and Stopped() reads true, so the task returns instead of taking its next step.
// Task code therefore checks after every await:
//
//     const bool waited = co_await scope.Sleep(500ms);   // never co_await inside an if condition:
//     if (!waited) co_return;                            // GCC 12 then resumes a dead awaiter
//     auto reply = co_await scope.Get(url);
//     if (scope.Stopped()) co_return;
//
// Stopped() stays true until the next Start(), which begins a new run. A task's first step (up to
// its first await) runs before Start() is reached, so do not test Stopped() before the first
// await; the factory form Start([&] { return Task(); }) clears the stop first.
//
// Declare the scope as the owning component's last member: its destructor stops the tasks while
// the rest of the component still exists.
class TaskScope {
public:
    explicit TaskScope(HttpClient* http = nullptr);
    ~TaskScope();
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;

    // The client used by Get/PostForm; when unset, the installed service (Services::Http()).
    void SetHttpClient(HttpClient* http) { http_ = http; }

    void Start(QCoro::Task<> task);
    template <typename Factory>
        requires std::invocable<Factory&>
    void Start(Factory&& factory)
    {
        // The callable lives as long as its task: coroutine lambdas keep their captures in it.
        stopped_ = false;
        auto kept = std::make_shared<std::decay_t<Factory>>(std::forward<Factory>(factory));
        QCoro::Task<> task = (*kept)();
        Start(KeepAlive(std::move(kept), std::move(task)));
    }

    [[nodiscard]] WaitOrCancel Sleep(std::chrono::milliseconds duration);
    [[nodiscard]] WaitOrCancel SleepSeconds(double seconds);
    QCoro::Task<HttpResult> Get(QUrl url, std::chrono::milliseconds timeout = HttpClient::kGetTimeout);
    QCoro::Task<HttpResult> PostForm(QUrl url, FormBody body,
                                     std::optional<std::chrono::milliseconds> timeout = std::nullopt);

    void StopAll();
    bool Stopped() const { return stopped_; }
    // Tasks started through this scope that have not ended yet.
    int Running() const { return state_->running; }
    CancelToken Token() const { return token_; }

    // Test hook: every Sleep lasts duration x scale (1 = real time).
    static void SetTimeScale(double scale);
    static double TimeScale();

private:
    struct State {
        int running = 0;
    };
    // `kept` lives in the coroutine frame until the task is done; it is held, never read.
    template <typename Kept>
    static QCoro::Task<> KeepAlive([[maybe_unused]] std::shared_ptr<Kept> kept, QCoro::Task<> task)
    {
        co_await task;
    }
    static QCoro::Task<> Track(QCoro::Task<> task, std::shared_ptr<State> state);
    HttpClient* Client() const;

    HttpClient* http_ = nullptr;
    CancelToken token_;
    std::shared_ptr<State> state_;
    bool stopped_ = false;
};
