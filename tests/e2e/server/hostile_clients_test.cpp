// The word server against clients that do not play fair: deep JSON, slow drips, out-of-range fields,
// partial requests, links out of the media folder, a second server on the same port.
#include "server_harness.h"
#include "sqlite_store.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <thread>

using namespace testing_server;
using nlohmann::ordered_json;
using namespace std::chrono_literals;

namespace {

class HostileClientTest : public ::testing::Test {
protected:
    void start(std::vector<std::string> extra = {})
    {
        media_ = tmp_.path() / "media";
        writeFile(media_ / "pics" / "7.jpg", "picture-7");
        std::vector<std::string> args{"--data", (tmp_.path() / "data").string(), "--media", media_.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        server_ = std::make_unique<ServerProcess>(args);
        ASSERT_TRUE(server_->running()) << server_->stderrText();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        client_->set_url_encode(false);
        client_->set_read_timeout(5);
    }

    httplib::Result post(const std::string &body)
    {
        return client_->Post("/edu/words.php", body, "application/x-www-form-urlencoded");
    }
    int status(const httplib::Result &r) { return r ? r->status : -1; }

    wordserver::SqliteLearnerStore &store()
    {
        if (!store_)
            store_ = std::make_unique<wordserver::SqliteLearnerStore>(tmp_.path() / "data" / "wordserver.sqlite");
        return *store_;
    }

    // A raw request on a fresh connection; what came back within `timeout`.
    std::string rawRequest(const std::string &bytes, std::chrono::milliseconds timeout = 2000ms)
    {
        const int fd = connectLoopback(server_->port());
        EXPECT_GE(fd, 0);
        if (fd < 0)
            return {};
        sendAll(fd, bytes);
        const std::string reply = readUntilClosed(fd, timeout);
        ::close(fd);
        return reply;
    }

    TempDir tmp_;
    fs::path media_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<httplib::Client> client_;
    std::unique_ptr<wordserver::SqliteLearnerStore> store_;
};

std::string nested(int depth)
{
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}

TEST_F(HostileClientTest, DeeplyNestedJsonIsRefusedAndTheServerLives)
{
    start();
    // As the command line sends it: the JSON not even percent-encoded.
    for (const char *op : {"shortRegister", "saveProfile"}) {
        const std::string body =
            std::string("op=") + op + "&language=en&data={\"id\":1,\"email\":\"x\",\"d\":" + nested(100000) + "}";
        EXPECT_EQ(status(post(body)), 400) << op;
    }
    // A profile with a few levels is fine, and the server still answers.
    auto p = profile(0, "nested-ok", "Ok", 1);
    p["extra"] = ordered_json::parse(nested(10));
    EXPECT_EQ(status(post(formBody("shortRegister", p))), 200);
    EXPECT_EQ(store().learnerCount(), 1);
}

TEST_F(HostileClientTest, FieldsOutsideWhatTheAppSendsAre400)
{
    start();
    const int id = std::stoi(post(formBody("shortRegister", profile(0, "bounded", "Bounded", 10)))->body);
    struct Case {
        const char *what;
        std::string field;
        ordered_json value;
        int expected;
    };
    const std::string longest = "Ünïcødé-" + std::string(56, 'n');  // 64 characters, more bytes
    const Case cases[] = {
        {"name of 64 characters", "name", longest, 200},
        {"name of 65 characters", "name", longest + "x", 400},
        {"name of 200 kB", "name", std::string(200000, 'n'), 400},
        {"name with NUL", "name", std::string("a\0b", 3), 400},
        {"name with a line feed", "name", "a\nb", 400},
        {"name with a right-to-left override", "name", "abc\u202Edcba", 400},
        {"name with a direction isolate", "name", "abc\u2067x", 400},
        {"Arabic name", "name", "مريم", 200},
        {"largest xp", "xp", 2147483647, 200},
        {"xp over 32 bits", "xp", 2147483648LL, 400},
        {"xp far over 64 bits", "xp", ordered_json::parse("18446744073709551616"), 400},
        {"negative xp", "xp", -1, 400},
        {"negative streak", "streak", -5, 400},
        {"streak over 32 bits", "streak", 4294967296LL, 400},
    };
    for (const auto &c : cases) {
        auto p = profile(id, "bounded", "Bounded", 20);
        p[c.field] = c.value;
        EXPECT_EQ(status(post(formBody("saveProfile", p))), c.expected) << c.what;
        auto fresh = profile(0, std::string("fresh-") + c.what, "Fresh", 0);
        fresh[c.field] = c.value;
        EXPECT_EQ(status(post(formBody("shortRegister", fresh))), c.expected) << "register: " << c.what;
    }
    auto negativeCrowns = profile(id, "bounded", "Bounded", 20, 0, -1);
    EXPECT_EQ(status(post(formBody("saveProfile", negativeCrowns))), 400);

    // The stored copy and the table both hold the last accepted upload (the largest xp), never a
    // clamped value of a refused one.
    const auto copy = ordered_json::parse(*store().profileJson(id));
    EXPECT_EQ(copy["name"], "Bounded");
    EXPECT_EQ(copy["xp"], 2147483647);
    EXPECT_EQ(copy["streak"], 0);
    const auto top = ordered_json::parse(client_->Get("/edu/words.php?op=leaderlist&language=en")->body)["list"][0];
    EXPECT_EQ(top["id"], id);
    EXPECT_EQ(top["xp"], 2147483647);

    // Languages are the app's own codes only.
    for (const std::string lang : {"xx", "zz", "eng", "EN"}) {
        EXPECT_EQ(status(post(formBody("shortRegister", profile(0, "lang-" + lang, "L", 1), lang))), 400) << lang;
        EXPECT_EQ(status(client_->Get(("/edu/words.php?op=leaderlist&language=" + lang).c_str())), 400) << lang;
    }
    for (const std::string lang : {"cz", "iw", "cn", "ja"})
        EXPECT_EQ(status(client_->Get(("/edu/words.php?op=leaderlist&language=" + lang).c_str())), 200) << lang;

    // Reports name a registered learner and an existing word (pictures/7.jpg exists).
    const std::string player = std::to_string(id);
    const struct {
        std::string query;
        int expected;
    } reports[] = {
        {"report=audio&playerId=" + player + "&wordId=7&language=en", 200},
        {"report=audio&playerId=99999&wordId=7&language=en", 400},
        {"report=audio&playerId=-1&wordId=7&language=en", 400},
        {"report=audio&playerId=0&wordId=7&language=en", 400},
        {"report=image&playerId=" + player + "&wordId=8&language=en", 400},
        {"report=image&playerId=" + player + "&wordId=-7&language=en", 400},
        {"report=translation&playerId=" + player + "&wordId=7&language=xx", 400},
        {"report=other&playerId=" + player + "&email=a&msg=hi&time=t&language=en", 200},
        {"report=other&playerId=4242&email=a&msg=hi&time=t&language=en", 400},
    };
    for (const auto &c : reports)
        EXPECT_EQ(status(client_->Get(("/edu/words.php?" + c.query).c_str())), c.expected) << c.query;
    EXPECT_EQ(store().reports().size(), 1u);
    EXPECT_EQ(store().feedback().size(), 1u);
}

TEST_F(HostileClientTest, OnlyWellFormedProfileJsonIsTaken)
{
    start();
    const int id = std::stoi(post(formBody("shortRegister", profile(0, "strict", "Strict", 1)))->body);
    const std::string head = "{\"id\":" + std::to_string(id) + ",\"email\":\"strict\",";
    const struct {
        const char *what;
        std::string json;
        int expected;
    } cases[] = {
        {"escapes and a surrogate pair", head + R"("name":"\u00fc\ud83d\ude00\"\\\/","x":[1.5e3,-0,{},[],true,null]})",
         200},
        {"white space everywhere", " \n" + head + R"( "xp" : 7 , "gameSettings" : { "crowns" : 2 } } )", 200},
        {"escaped key", head + R"("\u0078p":9})", 200},
        {"trailing garbage", head + R"("xp":1}x)", 400},
        {"two values", head + R"("xp":1} {})", 400},
        {"trailing comma", head + R"("xp":1,})", 400},
        {"leading zero", head + R"("x":01})", 400},
        {"bare minus", head + R"("x":-})", 400},
        {"dot without digits", head + R"("x":1.})", 400},
        {"lone low surrogate", head + R"("x":"\udc00"})", 400},
        {"high surrogate alone", head + R"("x":"\ud800x"})", 400},
        {"raw tab in a string", head + "\"x\":\"a\tb\"}", 400},
        {"bad escape", head + R"("x":"\q"})", 400},
        {"unterminated string", head + R"("x":"abc})", 400},
        {"truncated", head + R"("x":[1,2)", 400},
        {"misspelt literal", head + R"("x":tru})", 400},
        {"single quotes", head + R"('x':1})", 400},
        {"xp as a fraction", head + R"("xp":1.0})", 400},
    };
    for (const auto &c : cases)
        EXPECT_EQ(status(post("op=saveProfile&language=en&data=" + enc(c.json))), c.expected) << c.what;
    // The last accepted copy holds the decoded key's value, and its identity is blanked.
    const auto copy = ordered_json::parse(*store().profileJson(id));
    EXPECT_EQ(copy["email"], "");
    EXPECT_EQ(copy["xp"], 9);
}

TEST_F(HostileClientTest, LeaderboardAnswerStaysSmall)
{
    start();
    // Learners that try megabyte names are refused, so the answer is bounded by the name length.
    for (int i = 0; i < 20; ++i) {
        auto p = profile(0, "huge-" + std::to_string(i), std::string(100000, 'a' + i % 26), 100 + i);
        EXPECT_EQ(status(post(formBody("shortRegister", p))), 400);
    }
    for (int i = 0; i < 100; ++i) {
        auto p = profile(0, "max-" + std::to_string(i), std::string(64, 'a' + i % 26), 100 + i);
        ASSERT_EQ(status(post(formBody("shortRegister", p))), 200);
    }
    auto r = client_->Get("/edu/words.php?op=leaderlist&language=en");
    ASSERT_TRUE(r);
    EXPECT_EQ(ordered_json::parse(r->body)["list"].size(), 100u);
    EXPECT_LT(r->body.size(), 16000u);
}

TEST_F(HostileClientTest, RangesOfMediaAnswer206Or416)
{
    start();
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += static_cast<char>('A' + i % 26);
    writeFile(media_ / "en" / "audio" / "GB_MALE" / "0.ogg", bytes);
    const std::string path = "/edu/en/audio/GB_MALE/0.ogg";
    const struct {
        const char *range;
        int status;
        const char *contentRange;
        size_t first, length;
    } cases[] = {
        {"bytes=100-199", 206, "bytes 100-199/300", 100, 100},
        {"bytes=0-0", 206, "bytes 0-0/300", 0, 1},
        {"bytes=250-", 206, "bytes 250-299/300", 250, 50},
        {"bytes=-10", 206, "bytes 290-299/300", 290, 10},
        {"bytes=290-999", 206, "bytes 290-299/300", 290, 10},
        {"bytes=300-", 416, "bytes */300", 0, 0},
        {"bytes=1000-2000", 416, "bytes */300", 0, 0},
        {"bytes=-0", 416, "bytes */300", 0, 0},
        {"bytes=0-1,5-6", 200, "", 0, 300},  // several ranges: the whole file
        {"bytes=9-3", 416, "", 0, 0},  // malformed
        {"lines=1-2", 416, "", 0, 0},
    };
    for (const auto &c : cases) {
        auto r = client_->Get(path.c_str(), {{"Range", c.range}});
        ASSERT_TRUE(r) << c.range;
        EXPECT_EQ(r->status, c.status) << c.range;
        EXPECT_EQ(r->get_header_value("Content-Range"), c.contentRange) << c.range;
        if (c.status != 416) {
            EXPECT_EQ(r->body, bytes.substr(c.first, c.length)) << c.range;
        }
    }
    auto whole = client_->Get(path.c_str());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->status, 200);
    EXPECT_EQ(whole->get_header_value("Accept-Ranges"), "bytes");
    EXPECT_EQ(whole->body, bytes);
}

TEST_F(HostileClientTest, OnlyRegularFilesInsideTheMediaFolderAreServed)
{
    writeFile(tmp_.path() / "outside" / "secret.jpg", "secret");
    writeFile(tmp_.path() / "outside" / "1.ogg", "secret");
    start();
    fs::create_symlink(tmp_.path() / "outside" / "secret.jpg", media_ / "pics" / "9.jpg");
    fs::create_symlink("/etc/passwd", media_ / "pics" / "10.jpg");
    fs::create_symlink(tmp_.path() / "outside", media_ / "thumbs");
    fs::create_directories(media_ / "pics" / "11.jpg");  // a folder with a media name
    // Links that stay inside, as the media tool makes them for the mixed voices, are fine.
    fs::create_symlink(media_ / "pics" / "7.jpg", media_ / "pics" / "12.jpg");
    writeFile(media_ / "en" / "audio" / "GB_MALE" / "1.ogg", "sound-1");
    fs::create_symlink("GB_MALE", media_ / "en" / "audio" / "MIXED_MALE");

    for (const char *path : {"/edu/pics/9.jpg", "/edu/pics/10.jpg", "/edu/thumbs/1.jpg", "/edu/pics/11.jpg"}) {
        auto r = client_->Get(path);
        ASSERT_TRUE(r) << path;
        EXPECT_EQ(r->status, 404) << path;
        EXPECT_EQ(r->body.find("secret"), std::string::npos) << path;
        EXPECT_EQ(r->body.find("root:"), std::string::npos) << path;
    }
    auto inside = client_->Get("/edu/pics/12.jpg");
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->status, 200);
    EXPECT_EQ(inside->body, "picture-7");
    auto mixed = client_->Get("/edu/en/audio/MIXED_MALE/1.ogg");
    ASSERT_TRUE(mixed);
    EXPECT_EQ(mixed->body, "sound-1");

    // A file served once and then swapped for a link out is not served from memory either.
    ASSERT_EQ(client_->Get("/edu/pics/7.jpg")->body, "picture-7");
    fs::remove(media_ / "pics" / "7.jpg");
    fs::create_symlink(tmp_.path() / "outside" / "secret.jpg", media_ / "pics" / "7.jpg");
    EXPECT_EQ(status(client_->Get("/edu/pics/7.jpg")), 404);
}

TEST_F(HostileClientTest, SecondServerOnTheSamePortFails)
{
    start();
    ServerProcess second({"--data", (tmp_.path() / "data2").string(), "--media", media_.string(), "--port",
                          std::to_string(server_->port())});
    EXPECT_FALSE(second.running());
    EXPECT_NE(second.stderrText().find("in use"), std::string::npos) << second.stderrText();
    EXPECT_EQ(status(client_->Get("/edu/pics/7.jpg")), 200);
}

TEST_F(HostileClientTest, NegativeContentLengthIs400AtOnce)
{
    start();
    const auto began = std::chrono::steady_clock::now();
    const std::string reply =
        rawRequest("POST /edu/words.php HTTP/1.1\r\nHost: x\r\nContent-Length: -1\r\n\r\n", 1500ms);
    EXPECT_EQ(reply.rfind("HTTP/1.1 400", 0), 0u) << reply;
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1500ms);
    const std::string huge =
        rawRequest("POST /edu/words.php HTTP/1.1\r\nHost: x\r\nContent-Length: 99999999999\r\n\r\n");
    EXPECT_EQ(huge.rfind("HTTP/1.1 413", 0), 0u) << huge;
}

TEST_F(HostileClientTest, ExpectContinueGetsOneInterimAnswerThenTheReply)
{
    start();
    const std::string body = formBody("shortRegister", profile(0, "expecting", "E", 1));
    const int fd = connectLoopback(server_->port());
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(sendAll(fd,
                        "POST /edu/words.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\nExpect: 100-continue\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\n\r\n"));
    EXPECT_EQ(readUntilClosed(fd, 1000ms), "HTTP/1.1 100 Continue\r\n\r\n");
    ASSERT_TRUE(sendAll(fd, body));
    const std::string reply = readUntilClosed(fd, 2000ms);
    ::close(fd);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    EXPECT_EQ(reply.find("100 Continue"), std::string::npos) << reply;
    EXPECT_EQ(store().learnerCount(), 1);
}

TEST_F(HostileClientTest, NoLogLinePerRequestWithoutTheAccessLog)
{
    start();
    const std::string before = server_->stderrText();
    const int id = std::stoi(post(formBody("shortRegister", profile(0, "quiet", "Quiet", 1)))->body);
    EXPECT_EQ(status(post(formBody("saveProfile", profile(id, "quiet", "Quiet", 2)))), 200);
    EXPECT_EQ(status(client_->Get("/edu/pics/7.jpg")), 200);
    EXPECT_EQ(status(client_->Get("/edu/words.php?op=leaderlist&language=en")), 200);
    EXPECT_EQ(server_->stderrText(), before);
}

TEST_F(HostileClientTest, AccessLogWritesTheBodySize)
{
    start({"--access-log"});
    const std::string body = formBody("shortRegister", profile(0, "logged", "Logged", 1));
    ASSERT_EQ(status(post(body)), 200);
    ASSERT_EQ(status(client_->Get("/edu/pics/7.jpg")), 200);
    const std::string log = server_->stderrText();
    EXPECT_NE(log.find("POST words 200 in=" + std::to_string(body.size())), std::string::npos) << log;
    EXPECT_NE(log.find("GET picture 200 in=0 out=9"), std::string::npos) << log;
    EXPECT_EQ(log.find("logged"), std::string::npos) << "the log holds no identity";
}

// Connections that send a header line or a piece of body now and then, as a slow attacker does.
class Drippers {
public:
    Drippers(int port, int count, std::chrono::milliseconds every) : every_(every)
    {
        for (int i = 0; i < count; ++i) {
            const int fd = connectLoopback(port);
            if (fd < 0)
                continue;
            // Half stall in the header, half in the body.
            const bool body = i % 2;
            sendAll(fd,
                    body ? "POST /edu/words.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n"
                           "Content-Type: application/x-www-form-urlencoded\r\n\r\nop="
                         : "GET /edu/words.php?op=leaderlist&language=en HTTP/1.1\r\nHost: x\r\n");
            fds_.push_back({fd, body});
        }
        thread_ = std::thread([this] {
            while (!stop_) {
                int open = 0;
                for (auto &[fd, body] : fds_)
                    if (fd >= 0 && sendAll(fd, body ? "x" : "X-Drip: 1\r\n"))
                        ++open;
                    else
                        fd = -1;
                open_ = open;
                std::this_thread::sleep_for(every_);
            }
        });
    }
    ~Drippers()
    {
        stop_ = true;
        thread_.join();
        for (auto &[fd, body] : fds_)
            if (fd >= 0)
                ::close(fd);
    }
    int connected() const { return static_cast<int>(fds_.size()); }
    int stillDripping() const { return open_; }

private:
    std::chrono::milliseconds every_;
    std::vector<std::pair<int, bool>> fds_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<int> open_{0};
};

TEST_F(HostileClientTest, NormalRequestsAnswerWhileSlowClientsDrip)
{
    start();
    Drippers slow(server_->port(), 200, 500ms);
    ASSERT_EQ(slow.connected(), 200);
    std::this_thread::sleep_for(1500ms);  // every slow connection is accepted and half-way through
    httplib::Client c("127.0.0.1", server_->port());
    c.set_connection_timeout(2);
    c.set_read_timeout(2);
    for (int i = 0; i < 5; ++i) {
        auto r = c.Get("/edu/pics/7.jpg");
        ASSERT_TRUE(r) << "request " << i << ": " << httplib::to_string(r.error());
        EXPECT_EQ(r->body, "picture-7");
    }
    auto reg = c.Post("/edu/words.php", formBody("shortRegister", profile(0, "patient", "P", 1)),
                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(reg);
    EXPECT_EQ(reg->status, 200);
    EXPECT_EQ(slow.stillDripping(), 200) << "the slow ones were still connected";
}

TEST_F(HostileClientTest, HeaderAndBodyEachHaveAWholeDeadline)
{
    start({"--header-timeout", "1", "--body-timeout", "2"});
    struct Case {
        const char *what;
        std::string start, drip;
        std::chrono::milliseconds within;
    };
    const Case cases[] = {
        {"header", "GET /edu/pics/7.jpg HTTP/1.1\r\n", "X-Drip: 1\r\n", 2500ms},
        {"body", "POST /edu/words.php HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\n", "x", 3500ms},
    };
    for (const auto &c : cases) {
        const int fd = connectLoopback(server_->port());
        ASSERT_GE(fd, 0);
        ASSERT_TRUE(sendAll(fd, c.start));
        const auto began = std::chrono::steady_clock::now();
        std::string reply;
        bool closed = false;
        // Each piece comes well within any per-read timeout, but the whole never ends.
        while (!closed && std::chrono::steady_clock::now() - began < 6s) {
            reply += readUntilClosed(fd, 200ms, &closed);
            if (!closed)
                sendAll(fd, c.drip);
        }
        ::close(fd);
        EXPECT_TRUE(closed) << c.what;
        EXPECT_LT(std::chrono::steady_clock::now() - began, c.within) << c.what;
        EXPECT_EQ(reply.rfind("HTTP/1.1 408", 0), 0u) << c.what << ": " << reply;
    }
}

TEST_F(HostileClientTest, ConnectionsPerAddressAreCapped)
{
    start({"--max-per-address", "4"});
    std::vector<int> held;
    for (int i = 0; i < 4; ++i) {
        held.push_back(connectLoopback(server_->port()));
        ASSERT_GE(held.back(), 0);
    }
    std::this_thread::sleep_for(300ms);
    const int fifth = connectLoopback(server_->port());
    ASSERT_GE(fifth, 0);
    bool closed = false;
    readUntilClosed(fifth, 2000ms, &closed);
    EXPECT_TRUE(closed) << "the fifth connection of one address is closed at once";
    ::close(fifth);

    // Another address is served all the same.
    const int other = connectLoopback(server_->port(), "127.0.0.2");
    ASSERT_GE(other, 0);
    sendAll(other, "GET /edu/pics/7.jpg HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n");
    const std::string reply = readUntilClosed(other, 2000ms);
    ::close(other);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u) << reply;
    EXPECT_NE(reply.find("picture-7"), std::string::npos);
    for (int fd : held)
        ::close(fd);
}

}  // namespace
