#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QCoroTask>

#include <chrono>
#include <memory>
#include <optional>

// Outcome of one request. ok = the request completed without a connection error and with a status
// below 400; callers use the body only when ok.
struct HttpResult {
    bool ok = false;
    int status = 0;      // HTTP status, 0 when no response arrived
    QByteArray body;
    QString error;       // empty when ok
    bool stopped = false; // aborted by its task scope
};

// Percent-encodes a value for a query string or a form body (UTF-8; only A-Z a-z 0-9 - . _ ~ stay).
inline QString UrlEncode(const QString& value)
{
    return QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

// An application/x-www-form-urlencoded body: "k=v&k=v" in insertion order, values UTF-8 and
// percent-encoded. Inline: the network module encodes bodies without code of the program.
class FormBody {
public:
    FormBody& Add(const QString& key, const QString& value)
    {
        fields_.append({key, value});
        return *this;
    }
    QByteArray Encoded() const
    {
        QByteArray out;
        for (const auto& [key, value] : fields_) {
            if (!out.isEmpty())
                out += '&';
            out += UrlEncode(key).toLatin1();
            out += '=';
            out += UrlEncode(value).toLatin1();
        }
        return out;
    }
    const QList<QPair<QString, QString>>& Fields() const { return fields_; }
    static QByteArray ContentType() { return QByteArrayLiteral("application/x-www-form-urlencoded"); }

private:
    QList<QPair<QString, QString>> fields_;
};

// Fires once when the work it was handed to should stop. Shared by a task scope and the requests
// issued through it. Code in a module connects to `cancelled()` by name: the module has no copy
// of this class's meta-object.
class CancelSignal : public QObject {
    Q_OBJECT
public:
    bool IsCancelled() const { return cancelled_; }
    void Cancel();
signals:
    void cancelled();
private:
    bool cancelled_ = false;
};
using CancelToken = std::shared_ptr<CancelSignal>;

// The app's HTTP client. A driver issues one request at a time and awaits its result before the
// next; the client itself does not queue or limit.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    static constexpr std::chrono::milliseconds kGetTimeout{10000};

    // GET; fails when no complete answer came within `timeout`.
    virtual QCoro::Task<HttpResult> Get(QUrl url, std::chrono::milliseconds timeout = kGetTimeout,
                                        CancelToken cancel = {}) = 0;
    // POST of a form body; no time-out unless one is given.
    virtual QCoro::Task<HttpResult> PostForm(QUrl url, FormBody body,
                                             std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                                             CancelToken cancel = {}) = 0;
};
