// Two word server processes on one PostgreSQL database behind nginx, which serves the media itself.
#include "nginx_harness.h"
#include "pg_harness.h"
#include "pg_store.h"
#include "server_harness.h"

#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace testing_server;
using nlohmann::ordered_json;

namespace {

int count(const std::string &text, const std::string &what)
{
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

// A connection that sent a request's header and only the start of its body.
int startUpload(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        close(fd);
        return -1;
    }
    const std::string head = "POST /edu/words.php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                             "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: 1000\r\n\r\nop=";
    if (send(fd, head.data(), head.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(head.size())) {
        close(fd);
        return -1;
    }
    return fd;
}

// Asks until the answer is `want` (for two seconds at most); answers the last status.
int statusSettlingOn(httplib::Client &c, const char *path, int want)
{
    int status = -1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (status != want && std::chrono::steady_clock::now() < deadline) {
        auto r = c.Get(path);
        status = r ? r->status : -1;
        if (status != want)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return status;
}

class WordServerScaleOut : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = testDatabase();
        if (!db_)
            GTEST_SKIP() << kNoTestCluster;

        media_ = tmp_.path() / "media";
        writeFile(media_ / "pics" / "7.jpg", "picture-7");
        writeFile(media_ / "en" / "audio" / "GB_MALE" / "7-0.ogg", "sound-7-0");
        writeFile(tmp_.path() / "secret.txt", "secret");
        fs::create_symlink(tmp_.path() / "secret.txt", media_ / "pics" / "8.jpg");
        // The server processes get an empty media folder: a picture that arrives came from nginx.
        fs::create_directories(tmp_.path() / "no-media");
        for (auto &s : servers_) {
            s = std::make_unique<ServerProcess>(std::vector<std::string>{
                "--postgres", db_->conninfo(), "--postgres-connections", "8", "--media",
                (tmp_.path() / "no-media").string(), "--access-log"});
            ASSERT_TRUE(s->running()) << s->stderrText();
        }
        nginx_ = std::make_unique<NginxProcess>(tmp_.path() / "nginx",
                                                std::vector<int>{servers_[0]->port(), servers_[1]->port()}, media_,
                                                1024);
        ASSERT_TRUE(nginx_->running()) << nginx_->errorLog();
    }

    TempDir tmp_;
    fs::path media_;
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<ServerProcess> servers_[2];
    std::unique_ptr<NginxProcess> nginx_;
};

TEST_F(WordServerScaleOut, TwoProcessesBehindNginxKeepEveryLearnersLatestProfile)
{
    constexpr int kLearners = 200, kUploads = 20;
    std::vector<int> ids(kLearners, -1);
    std::atomic<int> failures{0};
    auto fail = [&](const char *what, int t, const httplib::Result &r) {
        ++failures;
        std::fprintf(stderr, "%s %d: %s\n", what, t,
                     r ? (std::to_string(r->status) + " " + r->body).c_str() : httplib::to_string(r.error()).c_str());
    };
    auto form = [](httplib::Client &c, const std::string &body) {
        return c.Post("/edu/words.php", body, "application/x-www-form-urlencoded");
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kLearners; ++t) {
        threads.emplace_back([&, t] {
            const std::string email = "scale-learner-" + std::to_string(t);
            const std::string name = "N" + std::to_string(t);
            const std::string reg = formBody("shortRegister", profile(0, email, name, 0));
            // The same identity registers through both processes at once: one id comes back.
            int other = -1;
            std::thread second([&] {
                httplib::Client b("127.0.0.1", servers_[1]->port());
                b.set_read_timeout(30);
                auto r = form(b, reg);
                if (!r || r->status != 200)
                    return fail("register via the second process", t, r);
                other = std::stoi(r->body);
            });
            {
                httplib::Client a("127.0.0.1", servers_[0]->port());  // closed before the uploads
                a.set_read_timeout(30);
                auto r = form(a, reg);
                second.join();
                if (!r || r->status != 200)
                    return fail("register via the first process", t, r);
                ids[t] = std::stoi(r->body);
            }
            if (other != ids[t]) {
                ++failures;
                std::fprintf(stderr, "learner %d: ids %d and %d\n", t, ids[t], other);
                return;
            }
            // Uploads through nginx on one kept-alive connection, spread over both processes.
            httplib::Client c("127.0.0.1", nginx_->port());
            c.set_read_timeout(30);
            for (int k = 1; k <= kUploads; ++k) {
                auto p = profile(ids[t], email, name, t * 1000 + k);
                p["totalRepeats"] = k;
                auto u = form(c, formBody("saveProfile", p));
                if (!u || u->status != 200)
                    fail("upload", t, u);
            }
        });
    }
    for (auto &th : threads)
        th.join();
    ASSERT_EQ(failures.load(), 0) << nginx_->errorLog();

    // Every learner once, under an id of its own, with its latest copy.
    wordserver::PgLearnerStore store(db_->conninfo(), 2);
    EXPECT_EQ(store.learnerCount(), kLearners);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "two learners share an id";
    for (int t = 0; t < kLearners; ++t) {
        const auto text = store.profileJson(ids[t]);
        ASSERT_TRUE(text) << t;
        const auto copy = ordered_json::parse(*text);
        EXPECT_EQ(copy["name"], "N" + std::to_string(t));
        EXPECT_EQ(copy["xp"], t * 1000 + kUploads);
        EXPECT_EQ(copy["totalRepeats"], kUploads);
    }

    // Both processes took a fair share of the uploads (round robin), and nothing twice.
    const int postsA = count(servers_[0]->stderrText(), "POST"), postsB = count(servers_[1]->stderrText(), "POST");
    EXPECT_EQ(postsA + postsB, kLearners * (2 + kUploads));
    EXPECT_GE(postsA, kLearners + kLearners * kUploads / 4);
    EXPECT_GE(postsB, kLearners + kLearners * kUploads / 4);

    // The leaderboard is the same through nginx and from either process, and follows the latest xp.
    httplib::Client viaNginx("127.0.0.1", nginx_->port());
    auto board = viaNginx.Get("/edu/words.php?op=leaderlist&language=en");
    ASSERT_TRUE(board);
    ASSERT_EQ(board->status, 200);
    for (const auto &s : servers_) {
        httplib::Client direct("127.0.0.1", s->port());
        auto r = direct.Get("/edu/words.php?op=leaderlist&language=en");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->body, board->body);
    }
    const auto list = ordered_json::parse(board->body).at("list");
    ASSERT_EQ(list.size(), 100u);
    for (int k = 0; k < 100; ++k) {
        const int t = kLearners - 1 - k;
        EXPECT_EQ(list[k]["rank"], k + 1);
        EXPECT_EQ(list[k]["id"], ids[t]) << "rank " << k + 1;
        EXPECT_EQ(list[k]["xp"], t * 1000 + kUploads);
        EXPECT_EQ(list[k]["name"], "N" + std::to_string(t));
    }
}

TEST_F(WordServerScaleOut, NginxServesTheMediaItselfUnderTheServersNamingAndLimits)
{
    httplib::Client c("127.0.0.1", nginx_->port());
    const struct {
        std::string path;
        int status;
        std::string body;
    } cases[] = {
        {"/edu/pics/7.jpg", 200, "picture-7"},
        {"/edu/en/audio/GB_MALE/7-0.ogg", 200, "sound-7-0"},
        {"/edu/pics/07.jpg", 404, ""},                    // not the media naming
        {"/edu/pics/..%2F..%2Fsecret.txt", 404, ""},
        {"/edu/en/audio/XX_MALE/7-0.ogg", 404, ""},
        {"/edu/media/pics/7.jpg", 404, ""},
        {"/pics/7.jpg", 404, ""},                        // outside the base
    };
    for (const auto &k : cases) {
        auto r = c.Get(k.path.c_str());
        ASSERT_TRUE(r) << k.path;
        EXPECT_EQ(r->status, k.status) << k.path;
        if (k.status == 200) {
            EXPECT_EQ(r->body, k.body) << k.path;
            EXPECT_EQ(r->get_header_value("Cache-Control"), "public, max-age=86400");
        }
    }
    // A link inside the media folder is not followed out of it.
    auto link = c.Get("/edu/pics/8.jpg");
    ASSERT_TRUE(link);
    EXPECT_NE(link->status, 200);
    EXPECT_EQ(link->body.find("secret"), std::string::npos);
    // The server processes have no media of their own, so the picture above came from nginx.
    httplib::Client direct("127.0.0.1", servers_[0]->port());
    auto own = direct.Get("/edu/pics/7.jpg");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->status, 404);

    // Partial requests get a partial answer.
    auto part = c.Get("/edu/pics/7.jpg", {{"Range", "bytes=2-4"}});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->status, 206);
    EXPECT_EQ(part->body, "ctu");

    // A body over 1 MiB stops at nginx.
    std::string huge = formBody("saveProfile", profile(1, "nobody", "Huge", 7));
    huge += std::string((1 << 20) + 1 - huge.size(), 'x');
    auto big = c.Post("/edu/words.php", huge, "application/x-www-form-urlencoded");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);
    EXPECT_EQ(count(servers_[0]->stderrText() + servers_[1]->stderrText(), "POST"), 0);
}

TEST_F(WordServerScaleOut, NginxCapsTheConnectionsOfOneAddress)
{
    NginxProcess capped(tmp_.path() / "nginx-capped", {servers_[0]->port(), servers_[1]->port()}, media_, 2);
    ASSERT_TRUE(capped.running()) << capped.errorLog();
    const char *board = "/edu/words.php?op=leaderlist&language=en";
    httplib::Client c("127.0.0.1", capped.port());
    ASSERT_EQ(statusSettlingOn(c, board, 200), 200);
    // Two uploads that never finish their bodies take the address's two connections. Now and
    // then nginx has not counted a fresh pair (seen about once in ten runs on a busy machine):
    // a second pair is the last chance; a server that never caps fails.
    int status = -1;
    for (int attempt = 0; attempt < 2 && status != 429; ++attempt) {
        const int slow[] = {startUpload(capped.port()), startUpload(capped.port())};
        ASSERT_GE(slow[0], 0);
        ASSERT_GE(slow[1], 0);
        status = statusSettlingOn(c, board, 429);
        for (int fd : slow)
            close(fd);
        ASSERT_EQ(statusSettlingOn(c, board, 200), 200);
    }
    EXPECT_EQ(status, 429);
}

}  // namespace
