/*
 * Sends GET and form POST requests as coroutines and turns each reply into an HttpResult. Both
 * hand their reply to Run, which waits for it next to an optional timer and the cancel token.
 * Timeout and cancellation both abort the reply, so the wait has one way out and the cause is
 * sorted out afterwards. The TLS configuration is built once and then used for later https
 * requests too.
 */
#include "platform/QtHttpClient.h"

#include <QCoroNetworkReply>
#include <QDebug>
#include <QFile>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

QtHttpClient::QtHttpClient()
{
    // Follows redirects, except from https down to http.
    manager_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QtHttpClient::~QtHttpClient() = default;

void QtHttpClient::AddTrustedCaCertificates(const QList<QSslCertificate>& certificates)
{
    // Kept for Ssl() to add when it first builds the configuration. One that exists already is
    // extended directly, so certificates may be added before or after the first request.
    extraCas_ += certificates;
    if (ssl_)
        ssl_->addCaCertificates(certificates);
}

const QSslConfiguration& QtHttpClient::Ssl() const
{
    // The TLS back end loads the system's certificates: done at the first https request, not at start-up.
    if (!ssl_) {
        ssl_ = QSslConfiguration::defaultConfiguration();
        ssl_->addCaCertificates(extraCas_);
    }
    return *ssl_;
}

bool QtHttpClient::AddTrustedCaFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "http: cannot read CA file" << path;
        return false;
    }
    const auto certificates = QSslCertificate::fromData(file.readAll(), QSsl::Pem);
    if (certificates.isEmpty()) {
        qWarning() << "http: no certificate in" << path;
        return false;
    }
    AddTrustedCaCertificates(certificates);
    return true;
}

QNetworkRequest QtHttpClient::MakeRequest(const QUrl& url) const
{
    QNetworkRequest request(url);
    if (url.scheme() == QLatin1String("https"))
        request.setSslConfiguration(Ssl());
    return request;
}

QCoro::Task<HttpResult> QtHttpClient::Get(QUrl url, std::chrono::milliseconds timeout, CancelToken cancel)
{
    // Checked before a request goes out, since the connection in Run reacts only to a cancelled()
    // signal still to come.
    if (cancel && cancel->IsCancelled())
        co_return HttpResult{false, 0, {}, QStringLiteral("stopped"), true};
    co_return co_await Run(manager_.get(MakeRequest(url)), timeout, std::move(cancel));
}

QCoro::Task<HttpResult> QtHttpClient::PostForm(QUrl url, FormBody body,
                                               std::optional<std::chrono::milliseconds> timeout, CancelToken cancel)
{
    if (cancel && cancel->IsCancelled())
        co_return HttpResult{false, 0, {}, QStringLiteral("stopped"), true};
    QNetworkRequest request = MakeRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, FormBody::ContentType());
    co_return co_await Run(manager_.post(request, body.Encoded()), timeout, std::move(cancel));
}

// Takes ownership of the reply. It is released with deleteLater because the coroutine can resume
// inside one of the reply's own signals, where deleting it at once would pull the object from
// under its caller.
QCoro::Task<HttpResult> QtHttpClient::Run(QNetworkReply* rawReply, std::optional<std::chrono::milliseconds> timeout,
                                          CancelToken cancel)
{
    // The reply is released as soon as its result has been read.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(rawReply, [](QNetworkReply* r) { r->deleteLater(); });
    bool timedOut = false;

    QTimer timer;
    if (timeout) {
        timer.setSingleShot(true);
        // timedOut is captured by reference, which holds because it lives in the coroutine frame
        // across the wait.
        QObject::connect(&timer, &QTimer::timeout, rawReply, [&timedOut, rawReply] {
            timedOut = true;
            rawReply->abort();
        });
        timer.start(*timeout);
    }
    // By name: in the network module the token's class is the program's, not a copy of it.
    QMetaObject::Connection cancelConnection;
    if (cancel)
        cancelConnection = QObject::connect(cancel.get(), SIGNAL(cancelled()), rawReply, SLOT(abort()));

    if (!rawReply->isFinished())
        co_await qCoro(rawReply).waitForFinished();
    timer.stop();
    // The reply lives on until its deferred deletion, so the token is cut off from it here.
    QObject::disconnect(cancelConnection);

    HttpResult result;
    // Stays 0 when no HTTP answer came, for example on a refused connection.
    result.status = rawReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const bool stopped = cancel && cancel->IsCancelled();
    result.stopped = stopped;
    // The order matters. An abort also shows up as a network error, so the two causes of our own
    // come first, cancellation ahead of timeout. Qt reports statuses such as 404 as errors too;
    // testing the status earlier gives the short "HTTP status 404".
    if (stopped) {
        result.error = QStringLiteral("stopped");
    } else if (timedOut) {
        result.error = QStringLiteral("timed out");
    } else if (result.status >= 400) {
        result.error = QStringLiteral("HTTP status %1").arg(result.status);
    } else if (rawReply->error() != QNetworkReply::NoError) {
        result.error = rawReply->errorString();
    } else {
        result.ok = true;
        result.body = rawReply->readAll();
    }
    co_return result;
}
