/*
 * Accepts connections, gathers the bytes of each until a whole request is in, records it and sends
 * back what the handler returns for it. The work is done in slots, so the server answers only
 * while the event loop of its thread runs. UseTls has to be called before a client connects, and
 * the port is known only after Start.
 */
#pragma once
// A tiny HTTP/1.1 server on loopback for the client tests, plain or TLS, one request per connection.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>

struct ReceivedRequest {
    QByteArray method;
    // As sent, with the query and its percent escapes.
    QByteArray target;
    QHash<QByteArray, QByteArray> headers; // lower-case names
    QByteArray body;
};

struct CannedReply {
    int status = 200;
    QByteArray body;
    bool never = false; // accept and read, but never answer
};

class LocalHttpServer : public QTcpServer {
public:
    using Handler = std::function<CannedReply(const ReceivedRequest&)>;

    explicit LocalHttpServer(Handler handler) : handler_(std::move(handler)) {}

    void UseTls(const QSslCertificate& certificate, const QSslKey& key)
    {
        certificate_ = certificate;
        key_ = key;
        tls_ = true;
    }
    // Port 0 lets the system pick a free port, which serverPort() then tells. Returns false if
    // listening fails.
    bool Start() { return listen(QHostAddress::LocalHost, 0); }
    const QList<ReceivedRequest>& Requests() const { return requests_; }
    int TlsFailures() const { return tlsFailures_; }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket* socket = nullptr;
        if (tls_) {
            auto* ssl = new QSslSocket(this);
            ssl->setSocketDescriptor(descriptor);
            ssl->setLocalCertificate(certificate_);
            ssl->setPrivateKey(key_);
            ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
            QObject::connect(ssl, &QSslSocket::sslErrors, ssl, [this](const QList<QSslError>&) { ++tlsFailures_; });
            QObject::connect(ssl, &QAbstractSocket::errorOccurred, ssl, [this, ssl](QAbstractSocket::SocketError) {
                // An error before encryption is on means the handshake failed; errors on an
                // encrypted connection are not counted here.
                if (!ssl->isEncrypted())
                    ++tlsFailures_;
            });
            ssl->startServerEncryption();
            socket = ssl;
        } else {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        }
        // A request may arrive in several pieces, so the bytes are kept per connection across
        // readyRead signals and freed with the socket.
        auto* buffer = new QByteArray;
        QObject::connect(socket, &QObject::destroyed, socket, [buffer] { delete buffer; });
        QObject::connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
        QObject::connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            ReceivedRequest request;
            // Splitting at "\n" leaves a "\r" on the lines, which trimmed() removes.
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
            request.method = first.value(0);
            request.target = first.value(1);
            for (int i = 1; i < lines.size(); ++i) {
                const qsizetype colon = lines[i].indexOf(':');
                if (colon > 0)
                    request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
            }
            const int length = request.headers.value("content-length", "0").toInt();
            // The body starts 4 bytes past end, after the blank line. With end at 100 and a length
            // of 8 the buffer must hold 112 bytes; until then nothing is recorded, and the next
            // piece starts the parse again.
            if (buffer->size() - (end + 4) < length)
                return;
            request.body = buffer->mid(end + 4, length);
            buffer->clear();
            // Recorded before the handler runs, so a request that never gets an answer is listed
            // too.
            requests_.append(request);
            const CannedReply reply = handler_(request);
            if (reply.never)
                return;
            QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n";
            out += "Content-Type: text/plain\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
            out += "Connection: close\r\n\r\n" + reply.body;
            socket->write(out);
            // Closes only after the pending reply has been written; the disconnected signal then
            // deletes the socket.
            socket->disconnectFromHost();
        });
    }

private:
    Handler handler_;
    QList<ReceivedRequest> requests_;
    bool tls_ = false;
    QSslCertificate certificate_;
    QSslKey key_;
    int tlsFailures_ = 0;
};
