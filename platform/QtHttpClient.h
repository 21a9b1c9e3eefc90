#pragma once
#include "platform/Http.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <optional>

// HttpClient on QNetworkAccessManager. Certificates are checked the standard way (chain and host
// name); extra CA certificates can be trusted on top of the system ones, never instead of checks.
class QtHttpClient : public HttpClient {
public:
    QtHttpClient();
    ~QtHttpClient() override;

    QCoro::Task<HttpResult> Get(QUrl url, std::chrono::milliseconds timeout = kGetTimeout,
                                CancelToken cancel = {}) override;
    QCoro::Task<HttpResult> PostForm(QUrl url, FormBody body,
                                     std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                                     CancelToken cancel = {}) override;

    void AddTrustedCaCertificates(const QList<QSslCertificate>& certificates);
    // Loads PEM certificates from a file; false when the file holds none.
    bool AddTrustedCaFile(const QString& path);

private:
    QCoro::Task<HttpResult> Run(QNetworkReply* reply, std::optional<std::chrono::milliseconds> timeout,
                                CancelToken cancel);
    QNetworkRequest MakeRequest(const QUrl& url) const;
    const QSslConfiguration& Ssl() const;

    QNetworkAccessManager manager_;
    QList<QSslCertificate> extraCas_;
    mutable std::optional<QSslConfiguration> ssl_;
};
