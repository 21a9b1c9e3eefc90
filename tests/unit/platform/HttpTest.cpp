/*
 * Runs the Qt HTTP client against a real server on loopback, plain and over TLS, and checks the
 * form encoding and the scripted fake client on their own. Route picks the reply by path alone, so
 * a test chooses an outcome through the URL that At builds. It then looks at both ends: the
 * HttpResult the client returns and the request the server recorded. Client and server live in the
 * same thread, so a test has to wait with the event loop running, as Await does; a wait that
 * blocked the loop would keep the server from answering.
 */
#include "platform/FakeHttpClient.h"
#include "platform/QtHttpClient.h"
#include "platform/TaskScope.h"
#include "LocalHttpServer.h"
#include "TestMain.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Runs a nested event loop until the task has finished and returns its result. The server's slots
// run in that same loop.
template <typename T>
T Await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

CannedReply Route(const ReceivedRequest& request)
{
    // The query is cut off first, so "/edu/ok?report=other" is answered like "/edu/ok".
    const QByteArray path = request.target.split('?').value(0);
    if (path == "/edu/ok")
        return {200, "hello"};
    if (path == "/edu/bad")
        return {400, "bad request body"};
    if (path == "/edu/missing")
        return {404, "not here"};
    if (path == "/edu/error")
        return {500, "oops"};
    // 399 is the last status that counts as success; "/edu/bad" with 400 is the first that does
    // not.
    if (path == "/edu/redirect-status")
        return {399, "still fine"};
    if (path == "/edu/silent")
        return {0, {}, true};
    if (path == "/edu/words.php")
        return {200, "42"};
    return {404, {}};
}

// Test certificates made with the openssl command: two CAs, server certificates for localhost
// from each, and one from the trusted CA for another host name.
class Certificates {
public:
    // Blocks until the script has ended. Its outcome is kept in ok_, which a test has to check
    // before it uses the files.
    Certificates()
    {
        // With set -e the first failing command ends the script, so exit code 0 means that all the
        // files were made. mkcert takes the file name, the issuing CA, the common name and the
        // subjectAltName list; clients match the host against that list.
        const char* script = R"(set -e
mkca() { openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout $1.key -out $1.pem \
  -subj "/CN=$1" -days 2 -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign 2>/dev/null; }
mkcert() { openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout $1.key -out $1.csr -subj "/CN=$3" 2>/dev/null
  printf "subjectAltName=%s\nextendedKeyUsage=serverAuth\n" "$4" > $1.ext
  openssl x509 -req -in $1.csr -CA $2.pem -CAkey $2.key -CAcreateserial -out $1.pem -days 2 -extfile $1.ext 2>/dev/null; }
mkca trusted_ca
mkca other_ca
mkcert good trusted_ca localhost "DNS:localhost,IP:127.0.0.1"
mkcert wronghost trusted_ca other.example "DNS:other.example"
mkcert untrusted other_ca localhost "DNS:localhost,IP:127.0.0.1"
)";
        QProcess sh;
        sh.setWorkingDirectory(dir_.path());
        sh.start(QStringLiteral("sh"), {QStringLiteral("-c"), QString::fromLatin1(script)});
        ok_ = sh.waitForFinished(30000) && sh.exitCode() == 0;
    }
    bool Ok() const { return ok_; }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    QSslCertificate Cert(const QString& name) const
    {
        QFile f(Path(name + QStringLiteral(".pem")));
        f.open(QIODevice::ReadOnly);
        return QSslCertificate(f.readAll(), QSsl::Pem);
    }
    // The algorithm has to be named to read the key, and Ec matches the "-newkey ec" of the
    // script.
    QSslKey Key(const QString& name) const
    {
        QFile f(Path(name + QStringLiteral(".key")));
        f.open(QIODevice::ReadOnly);
        return QSslKey(f.readAll(), QSsl::Ec, QSsl::Pem);
    }

private:
    // Deletes the directory with its files when this object goes, so a path from Path() is good
    // only until then.
    QTemporaryDir dir_;
    bool ok_ = false;
};

QUrl At(const LocalHttpServer& server, const QString& path, const QString& scheme = QStringLiteral("http"),
        const QString& host = QStringLiteral("127.0.0.1"))
{
    return QUrl(QStringLiteral("%1://%2:%3/edu%4").arg(scheme, host).arg(server.serverPort()).arg(path));
}

} // namespace

TEST(FormBody, EncodesInInsertionOrderWithUtf8PercentEncoding)
{
    FormBody body;
    body.Add(QStringLiteral("op"), QStringLiteral("shortRegister"))
        .Add(QStringLiteral("language"), QStringLiteral("en"))
        .Add(QStringLiteral("data"), QStringLiteral("{\"name\":\"Zoë & Co = #1 50%+\"}"));
    // The quotes, "&", "=", "#", "+" and "%" inside the value are escaped, so only the separators
    // between fields stay bare. A space becomes "%20", not "+", and "ë" becomes its two UTF-8
    // bytes, "%C3%AB".
    EXPECT_EQ(body.Encoded(),
              QByteArray("op=shortRegister&language=en&data=%7B%22name%22%3A%22Zo%C3%AB%20%26%20Co%20%3D%20%231%2050%25%2B%22%7D"));
    EXPECT_EQ(FormBody::ContentType(), QByteArray("application/x-www-form-urlencoded"));
}

TEST(UrlEncode, EncodesEverythingButUnreservedCharacters)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"", ""},
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a%20b"},
        {"a&b=c#d?e/f", "a%26b%3Dc%23d%3Fe%2Ff"},
        {"+", "%2B"},
        {"привет", "%D0%BF%D1%80%D0%B8%D0%B2%D0%B5%D1%82"},
        {"user@mail.com", "user%40mail.com"},
    };
    // The input is read as UTF-8, so one Cyrillic letter gives two escapes: "п" becomes "%D0%BF".
    for (const auto& c : cases)
        EXPECT_EQ(UrlEncode(QString::fromUtf8(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// GoogleTest makes a new fixture for each test, so the list of recorded requests starts empty and
// a test can count on its size and positions.
class QtHttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }
    LocalHttpServer server{Route};
    QtHttpClient client;
};

TEST_F(QtHttpClientTest, StatusDecidesSuccessAndBodyOnlyOnSuccess)
{
    const struct {
        const char* path;
        bool ok;
        int status;
        const char* body;
    } cases[] = {
        {"/ok", true, 200, "hello"},
        {"/redirect-status", true, 399, "still fine"},
        {"/bad", false, 400, ""},
        {"/missing", false, 404, ""},
        {"/error", false, 500, ""},
    };
    // Route sends a body with the 400, 404 and 500 replies too; the client has to drop it and set
    // an error text instead.
    for (const auto& c : cases) {
        const HttpResult r = Await(client.Get(At(server, QString::fromLatin1(c.path))));
        EXPECT_EQ(r.ok, c.ok) << c.path << " " << r.error.toStdString();
        EXPECT_EQ(r.status, c.status) << c.path;
        EXPECT_EQ(r.body, QByteArray(c.body)) << c.path;
        EXPECT_EQ(r.error.isEmpty(), c.ok) << c.path;
    }
}

TEST_F(QtHttpClientTest, PostSendsFormBodyWithContentType)
{
    FormBody body;
    body.Add(QStringLiteral("op"), QStringLiteral("saveProfile"))
        .Add(QStringLiteral("language"), QStringLiteral("en"))
        .Add(QStringLiteral("data"), QStringLiteral("{\"a\":\"x&y=z ü\"}"));
    const HttpResult r = Await(client.PostForm(At(server, QStringLiteral("/words.php")), body));
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.body, QByteArray("42"));
    // Checked with ASSERT because first() must not be called on an empty list.
    ASSERT_EQ(server.Requests().size(), 1);
    const ReceivedRequest& got = server.Requests().first();
    EXPECT_EQ(got.method, QByteArray("POST"));
    EXPECT_EQ(got.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
    EXPECT_EQ(got.body, body.Encoded());
}

TEST_F(QtHttpClientTest, QueryValuesArriveEncoded)
{
    // The value is encoded before it joins the URL. A bare "&" would start another parameter and a
    // bare "#" would cut off the rest as a fragment.
    QUrl url(At(server, QStringLiteral("/ok")).toString() + QStringLiteral("?report=other&msg=")
             + UrlEncode(QStringLiteral("a&b=c #ü")));
    ASSERT_TRUE(Await(client.Get(url)).ok);
    EXPECT_EQ(server.Requests().last().target, QByteArray("/edu/ok?report=other&msg=a%26b%3Dc%20%23%C3%BC"));
}

TEST_F(QtHttpClientTest, SilentServerTimesOut)
{
    QElapsedTimer clock;
    clock.start();
    const HttpResult r = Await(client.Get(At(server, QStringLiteral("/silent")), 300ms));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("timed out"));
    // The lower bound leaves 20 ms for a timer that fires a little early, the upper one leaves
    // room for a slow machine.
    EXPECT_GE(clock.elapsed(), 280);
    EXPECT_LT(clock.elapsed(), 3000);
}

TEST_F(QtHttpClientTest, PostWithoutTimeOutWaitsAndCanBeStopped)
{
    TaskScope scope(&client);
    // Stays empty until the coroutine goes on after its co_await, so an empty value means the POST
    // is still waiting.
    std::optional<HttpResult> result;
    scope.Start([&]() -> QCoro::Task<> {
        result = co_await scope.PostForm(At(server, QStringLiteral("/silent")), FormBody().Add("k", "v"));
    });
    SpinFor(400); // longer than any short time-out: a POST has none by default
    EXPECT_FALSE(result.has_value());
    scope.StopAll();
    // The stopped request hands over its result through the coroutine, so the test allows it some
    // time. ASSERT guards the dereferences below.
    ASSERT_TRUE(SpinUntil([&] { return result.has_value(); }, 2000));
    EXPECT_FALSE(result->ok);
    EXPECT_TRUE(result->stopped);
}

TEST_F(QtHttpClientTest, ConnectionRefusedIsAFailure)
{
    // Listening on port 0 gets a free port from the system; once the probe is closed nobody
    // listens there, so the connection is refused.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    const HttpResult r = Await(client.Get(QUrl(QStringLiteral("http://127.0.0.1:%1/edu/ok").arg(port)), 2000ms));
    EXPECT_FALSE(r.ok);
    // No HTTP reply arrived, so there is no status to report.
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.isEmpty());
}

class TlsTest : public ::testing::Test {
protected:
    // The certificates are made once for the whole suite; certs is valid only between these two
    // calls.
    static void SetUpTestSuite() { certs = new Certificates; }
    static void TearDownTestSuite() { delete certs; }
    static Certificates* certs;
};
Certificates* TlsTest::certs = nullptr;

TEST_F(TlsTest, CertificateChecks)
{
    ASSERT_TRUE(certs->Ok()) << "openssl could not make the test certificates";
    const struct {
        const char* serverCert;
        const char* host;
        bool trustCa;
        bool ok;
    } cases[] = {
        {"good", "localhost", true, true},
        {"good", "127.0.0.1", true, true},
        {"good", "localhost", false, false},        // test CA not trusted: unknown issuer
        {"untrusted", "localhost", true, false},    // issued by another CA
        {"wronghost", "localhost", true, false},    // trusted CA, other host name
    };
    for (const auto& c : cases) {
        // Each case has its own server and client, so a CA trusted in one row does not carry over
        // to the next.
        LocalHttpServer server(Route);
        server.UseTls(certs->Cert(QString::fromLatin1(c.serverCert)), certs->Key(QString::fromLatin1(c.serverCert)));
        ASSERT_TRUE(server.Start());
        QtHttpClient client;
        if (c.trustCa) {
            ASSERT_TRUE(client.AddTrustedCaFile(certs->Path(QStringLiteral("trusted_ca.pem"))));
        }
        const HttpResult r = Await(
            client.Get(At(server, QStringLiteral("/ok"), QStringLiteral("https"), QString::fromLatin1(c.host)), 5000ms));
        EXPECT_EQ(r.ok, c.ok) << c.serverCert << "@" << c.host << ": " << r.error.toStdString();
        if (c.ok)
            EXPECT_EQ(r.body, QByteArray("hello"));
        else
            EXPECT_TRUE(r.body.isEmpty());
    }
}

TEST(FakeHttpClient, ScriptsRepliesAndRecordsRequests)
{
    FakeHttpClient fake;
    const QUrl pic(QStringLiteral("https://example.test/edu/pics/12.jpg"));
    fake.ScriptOk(pic, "jpegdata");
    fake.ScriptFailure(QUrl(QStringLiteral("https://example.test/edu/words.php")), QStringLiteral("offline"));

    HttpResult a = Await(fake.Get(pic));
    EXPECT_TRUE(a.ok);
    EXPECT_EQ(a.body, QByteArray("jpegdata"));
    HttpResult b = Await(fake.Get(QUrl(QStringLiteral("https://example.test/edu/words.php?op=leaderlist&language=en"))));
    EXPECT_FALSE(b.ok);
    // This URL was never scripted, and the fake answers it with a failure.
    HttpResult c = Await(fake.PostForm(QUrl(QStringLiteral("https://example.test/edu/other")), FormBody().Add("a", "b c")));
    EXPECT_FALSE(c.ok);

    // Failed requests are recorded as well, in the order they were made.
    ASSERT_EQ(fake.Requests().size(), 3);
    EXPECT_EQ(fake.Requests()[0].method, QStringLiteral("GET"));
    // Neither call named a time-out, so these are the defaults: 10 seconds for a GET, none for a
    // POST.
    EXPECT_EQ(fake.Requests()[0].timeout, std::optional(10000ms));
    EXPECT_EQ(fake.Requests()[2].method, QStringLiteral("POST"));
    EXPECT_EQ(fake.Requests()[2].body, QByteArray("a=b%20c"));
    EXPECT_EQ(fake.Requests()[2].timeout, std::nullopt);
}
