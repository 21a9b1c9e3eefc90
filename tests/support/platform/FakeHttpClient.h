#pragma once
#include "platform/Http.h"

#include <QHash>
#include <QList>
#include <QQueue>

// Test double: replies scripted per URL, every request recorded.
class FakeHttpClient : public HttpClient {
public:
    struct Request {
        QString method;        // "GET" or "POST"
        QUrl url;
        QByteArray body;       // encoded form body of a POST
        std::optional<std::chrono::milliseconds> timeout;
    };
    struct Reply {
        HttpResult result;
        int delayMs = 0;       // answer after this many milliseconds (0 = on the next event-loop turn)
    };

    // Replies for a URL, matched on the full URL first, then on the URL without its query. Queued
    // replies are used in order; the last one repeats.
    void Script(const QUrl& url, HttpResult result, int delayMs = 0);
    void ScriptOk(const QUrl& url, const QByteArray& body, int delayMs = 0);
    void ScriptFailure(const QUrl& url, const QString& error = QStringLiteral("offline"), int status = 0);
    // Reply for any URL without a script; by default a connection failure.
    void SetDefault(HttpResult result) { default_ = std::move(result); }

    const QList<Request>& Requests() const { return requests_; }
    void ClearRequests() { requests_.clear(); }
    int InFlight() const { return inFlight_; }
    int MaxInFlight() const { return maxInFlight_; }

    QCoro::Task<HttpResult> Get(QUrl url, std::chrono::milliseconds timeout = kGetTimeout,
                                CancelToken cancel = {}) override;
    QCoro::Task<HttpResult> PostForm(QUrl url, FormBody body,
                                     std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                                     CancelToken cancel = {}) override;

    static HttpResult Ok(const QByteArray& body, int status = 200) { return {true, status, body, {}, false}; }
    static HttpResult Failure(const QString& error, int status = 0) { return {false, status, {}, error, false}; }

private:
    Reply Next(const QUrl& url);
    QCoro::Task<HttpResult> Answer(Reply reply, CancelToken cancel);

    QHash<QString, QList<Reply>> scripts_;
    HttpResult default_ = Failure(QStringLiteral("no script"));
    QList<Request> requests_;
    int inFlight_ = 0;
    int maxInFlight_ = 0;
};
