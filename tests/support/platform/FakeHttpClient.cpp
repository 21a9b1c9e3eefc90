/*
 * Answers HTTP requests from replies queued per URL, without a network. Get and PostForm record
 * the request, let Next pick a reply and hand it to Answer, which waits out the delay or stops on
 * cancel.
 */
#include "platform/FakeHttpClient.h"
#include "platform/TaskScope.h"

#include <QTimer>

void FakeHttpClient::Script(const QUrl& url, HttpResult result, int delayMs)
{
    scripts_[url.toString()].append(Reply{std::move(result), delayMs});
}

void FakeHttpClient::ScriptOk(const QUrl& url, const QByteArray& body, int delayMs)
{
    Script(url, Ok(body), delayMs);
}

void FakeHttpClient::ScriptFailure(const QUrl& url, const QString& error, int status)
{
    Script(url, Failure(error, status));
}

FakeHttpClient::Reply FakeHttpClient::Next(const QUrl& url)
{
    auto take = [](QList<Reply>& queue) {
        // The last reply is copied, not removed, so with A and B queued three calls get A, B, B.
        return queue.size() > 1 ? queue.takeFirst() : queue.first();
    };
    auto it = scripts_.find(url.toString());
    if (it == scripts_.end())
        it = scripts_.find(url.toString(QUrl::RemoveQuery));
    if (it != scripts_.end() && !it->isEmpty())
        return take(*it);
    return Reply{default_, 0};
}

QCoro::Task<HttpResult> FakeHttpClient::Get(QUrl url, std::chrono::milliseconds timeout, CancelToken cancel)
{
    requests_.append({QStringLiteral("GET"), url, {}, timeout});
    // Next runs before the wait, so a cancelled request has still used up its queued reply.
    co_return co_await Answer(Next(url), std::move(cancel));
}

QCoro::Task<HttpResult> FakeHttpClient::PostForm(QUrl url, FormBody body,
                                                 std::optional<std::chrono::milliseconds> timeout, CancelToken cancel)
{
    requests_.append({QStringLiteral("POST"), url, body.Encoded(), timeout});
    co_return co_await Answer(Next(url), std::move(cancel));
}

QCoro::Task<HttpResult> FakeHttpClient::Answer(Reply reply, CancelToken cancel)
{
    ++inFlight_;
    // Taken before the wait, so two overlapping requests give a peak of 2 that remains after both
    // end.
    maxInFlight_ = std::max(maxInFlight_, inFlight_);
    const bool completed = co_await WaitOrCancel(std::chrono::milliseconds(reply.delayMs), cancel);
    --inFlight_;
    if (!completed)
        co_return HttpResult{false, 0, {}, QStringLiteral("stopped"), true};
    co_return reply.result;
}
