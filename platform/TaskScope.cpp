/*
 * Gives coroutines timed waits and HTTP requests that a shared cancel token can end early. A scope
 * hands its current token to each wait or request, and StopAll() fires that token. The count of
 * running tasks lives in shared state, so a task may end after its scope is gone.
 */
#include "platform/TaskScope.h"
#include "platform/Services.h"

#include <cmath>

namespace {
double g_timeScale = 1.0;
}

WaitOrCancel::WaitOrCancel(std::chrono::milliseconds duration, CancelToken cancel)
    : duration_(duration), cancel_(std::move(cancel))
{
}

// Resuming from Finish() can destroy this awaiter inside the timer's own timeout signal, so the
// timer is released with deleteLater() rather than deleted on the spot.
WaitOrCancel::~WaitOrCancel()
{
    QObject::disconnect(cancelConnection_);
    if (timer_) {
        timer_->stop();
        timer_->deleteLater();
    }
}

void WaitOrCancel::await_suspend(std::coroutine_handle<> waiting)
{
    waiting_ = waiting;
    timer_ = new QTimer();
    timer_->setSingleShot(true);
    // A coarse timer may fire up to 5% early: a 3.3 s wait would end 0.16 s short.
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, [this] { Finish(false); });
    if (cancel_)
        cancelConnection_ = QObject::connect(cancel_.get(), &CancelSignal::cancelled, timer_, [this] { Finish(true); });
    // A negative duration becomes 0, which still suspends until the event loop runs the timer.
    timer_->start(std::max<std::chrono::milliseconds::rep>(0, duration_.count()));
}

void WaitOrCancel::Finish(bool cancelled)
{
    if (!waiting_)
        return;
    cancelled_ = cancelled;
    QObject::disconnect(cancelConnection_);
    timer_->stop();
    // Cleared before resuming, since resume() may destroy this object. No member may be touched
    // afterwards.
    auto waiting = std::exchange(waiting_, nullptr);
    waiting.resume();
}

TaskScope::TaskScope(HttpClient* http)
    : http_(http), token_(std::make_shared<CancelSignal>()), state_(std::make_shared<State>())
{
}

TaskScope::~TaskScope()
{
    StopAll();
}

void TaskScope::Start(QCoro::Task<> task)
{
    stopped_ = false;
    // A QCoro task starts running when it is called. One that never suspended is already done and
    // is not counted.
    if (task.isReady())
        return;
    Track(std::move(task), state_);
}

QCoro::Task<> TaskScope::Track(QCoro::Task<> task, std::shared_ptr<State> state)
{
    ++state->running;
    co_await task;
    --state->running;
}

WaitOrCancel TaskScope::Sleep(std::chrono::milliseconds duration)
{
    // With a scale of 0.1, a 500 ms sleep lasts 50 ms.
    const auto scaled = std::chrono::milliseconds(std::llround(double(duration.count()) * g_timeScale));
    return WaitOrCancel(scaled, token_);
}

WaitOrCancel TaskScope::SleepSeconds(double seconds)
{
    return Sleep(std::chrono::milliseconds(std::llround(seconds * 1000.0)));
}

HttpClient* TaskScope::Client() const
{
    return http_ ? http_ : Services::Http();
}

QCoro::Task<HttpResult> TaskScope::Get(QUrl url, std::chrono::milliseconds timeout)
{
    // A local copy, because StopAll() replaces token_ while a request is in flight.
    auto token = token_;
    HttpClient* client = Client();
    if (token->IsCancelled() || !client)
        co_return HttpResult{false, 0, {}, client ? QStringLiteral("stopped") : QStringLiteral("no http client"),
                             token->IsCancelled()};
    co_return co_await client->Get(std::move(url), timeout, token);
}

QCoro::Task<HttpResult> TaskScope::PostForm(QUrl url, FormBody body, std::optional<std::chrono::milliseconds> timeout)
{
    auto token = token_;
    HttpClient* client = Client();
    if (token->IsCancelled() || !client)
        co_return HttpResult{false, 0, {}, client ? QStringLiteral("stopped") : QStringLiteral("no http client"),
                             token->IsCancelled()};
    co_return co_await client->PostForm(std::move(url), std::move(body), timeout, token);
}

void TaskScope::StopAll()
{
    // Set before Cancel(), which resumes waiting tasks from inside the call; they must already
    // read Stopped() as true.
    stopped_ = true;
    // A fresh token first, so await points reached while the old one fires belong to the next run.
    auto old = std::exchange(token_, std::make_shared<CancelSignal>());
    old->Cancel();
}

void TaskScope::SetTimeScale(double scale)
{
    g_timeScale = scale;
}

double TaskScope::TimeScale()
{
    return g_timeScale;
}
