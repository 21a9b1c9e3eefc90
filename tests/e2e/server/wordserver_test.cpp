// The word server as the app meets it: the real program on loopback, checked through HTTP and its database.
#include "server_harness.h"
#include "sqlite_store.h"
#include "word_server.h"
#include "word_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

using namespace testing_server;
using nlohmann::ordered_json;

namespace {

// The voice folders the tests use. SetUp fills each of them and the media test asks for each, so a
// new folder is covered by adding its name here.
const std::vector<std::string> kFolders{"GB_MALE", "GB_FEMALE", "US_MALE", "US_FEMALE", "MIXED_MALE", "MIXED_FEMALE"};

// Each test starts its own server on an empty data folder. client_ speaks to it over HTTP, while
// store_ opens the same SQLite file directly, so a test can compare what the server answered with
// what it kept.
class WordServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        media_ = tmp_.path() / "media";
        writeFile(media_ / "pics" / "7.jpg", "picture-7");
        writeFile(media_ / "thumbs" / "7.jpg", "thumb-7");
        // Six folders with three names each make 18 sound files. Each file's content names its
        // folder and name, so a request served from the wrong place shows in the body.
        for (const auto &f : kFolders)
            for (const std::string n : {"7", "7-0", "7-1"})
                writeFile(media_ / "en" / "audio" / f / (n + ".ogg"), "sound-" + f + "-" + n);
        // Files the server must never hand out: outside the media folder, or not named as media.
        writeFile(tmp_.path() / "secret.jpg", "secret");
        writeFile(tmp_.path() / "secret.ogg", "secret");
        // These files exist, so a 404 for them proves that the name was refused and not that a
        // file was missing.
        writeFile(media_ / "pics" / "07.jpg", "leading-zero");
        writeFile(media_ / "en" / "audio" / "XX_MALE" / "7.ogg", "unknown-folder");
        writeFile(media_ / "en" / "audio" / "GB_MALE" / "7-2.ogg", "bad-suffix");
        server_ = std::make_unique<ServerProcess>(std::vector<std::string>{
            "--data", (tmp_.path() / "data").string(), "--media", media_.string()});
        // Checked before port() is used; on a failed start the server's log becomes the failure
        // message.
        ASSERT_TRUE(server_->running()) << server_->stderrText();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        // Paths must leave the client exactly as written. With its own encoding on, the escapes in
        // the traversal tests could reach the server in another form.
        client_->set_url_encode(false);
        // Opened after the server is up, on the file in the data folder the server was given.
        store_ = std::make_unique<wordserver::SqliteLearnerStore>(tmp_.path() / "data" / "wordserver.sqlite");
    }

    httplib::Result post(const std::string &body)
    {
        return client_->Post("/edu/words.php", body, "application/x-www-form-urlencoded");
    }
    httplib::Result get(const std::string &path) { return client_->Get(path.c_str()); }

    // Registers and answers the id; fails the test on anything but 200.
    int registerLearner(const std::string &email, const std::string &name, int xp = 0,
                        const std::string &language = "en")
    {
        // A learner without an id yet sends 0; the answer's body is the new id as plain text.
        auto r = post(formBody("shortRegister", profile(0, email, name, xp), language));
        // EXPECT is used because ASSERT cannot return from a function with a result. The early
        // return then keeps a missing reply from being dereferenced.
        EXPECT_TRUE(r);
        if (!r)
            return -1;
        EXPECT_EQ(r->status, 200) << r->body;
        return std::stoi(r->body);
    }

    int upload(const ordered_json &p, const std::string &language = "en")
    {
        // No reply gives -1, which matches no HTTP status, so comparisons with 200 or 403 fail
        // cleanly.
        auto r = post(formBody("saveProfile", p, language));
        return r ? r->status : -1;
    }

    ordered_json stored(int id)
    {
        // An id without a copy gives a null JSON value.
        const auto text = store_->profileJson(id);
        return text ? ordered_json::parse(*text) : ordered_json();
    }

    // Members go in reverse order: the store and client close first, then the server stops, and
    // the folder is removed last.
    TempDir tmp_;
    fs::path media_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<httplib::Client> client_;
    std::unique_ptr<wordserver::SqliteLearnerStore> store_;
};

TEST_F(WordServerTest, RegistrationAnswersOneIdPerIdentity)
{
    // The first identity is a bare 32-character string and the second looks like a mail address;
    // both must register the same way.
    const int a = registerLearner("aaaabbbbccccddddeeeeffffgggghhhh", "Ann", 3);
    const int again = registerLearner("aaaabbbbccccddddeeeeffffgggghhhh", "Ann", 3);
    const int b = registerLearner("someone@example.org", "Ben");
    EXPECT_GT(a, 0);
    EXPECT_EQ(again, a);
    EXPECT_NE(b, a);
    EXPECT_EQ(store_->learnerCount(), 2);

    const auto copy = stored(a);
    EXPECT_EQ(copy["name"], "Ann");
    EXPECT_EQ(copy["xp"], 3);
    // The identity is kept only as a hash: neither the copy nor the log shows it.
    EXPECT_EQ(copy["email"], "");
    EXPECT_EQ(server_->stderrText().find("aaaabbbb"), std::string::npos);
    EXPECT_EQ(server_->stderrText().find("someone@"), std::string::npos);
}

TEST_F(WordServerTest, UploadReplacesTheCopyOfTheOwnerOnly)
{
    const int id = registerLearner("owner-identity", "Ann");
    const int other = registerLearner("other-identity", "Ben");

    // The arguments after the name are xp 120, streak 4 and crowns 2.
    EXPECT_EQ(upload(profile(id, "owner-identity", "Anna", 120, 4, 2)), 200);
    EXPECT_EQ(stored(id)["xp"], 120);
    EXPECT_EQ(stored(id)["name"], "Anna");

    struct Case {
        const char *what;
        int id;
        std::string email;
    };
    const Case foreign[] = {
        {"right id, wrong email", id, "intruder"},
        {"someone else's id", other, "owner-identity"},
        {"unknown id", 99999, "owner-identity"},
        {"id 0", 0, "owner-identity"},
    };
    for (const auto &c : foreign) {
        // Each mismatch gets the same 403, so the status does not tell an unknown id from one that
        // belongs to someone else.
        EXPECT_EQ(upload(profile(c.id, c.email, "Hacked", 999999)), 403) << c.what;
    }
    // Compared with the values of the accepted upload, so a refused request that still wrote
    // something would show.
    EXPECT_EQ(stored(id)["xp"], 120);
    EXPECT_EQ(stored(id)["name"], "Anna");
    EXPECT_EQ(stored(other)["name"], "Ben");
    EXPECT_EQ(store_->learnerCount(), 2);
}

TEST_F(WordServerTest, LargeProfileUploadsWhole)
{
    // A long word list is far beyond small-form limits but well under the body limit.
    const int id = registerLearner("big-identity", "Big");
    auto p = profile(id, "big-identity", "Big", 42);
    // An entry such as {"i":0,"d":0,"r":0,"n":0} is 25 characters before encoding, so 8000 of them
    // come to at least 200,000.
    for (int i = 0; i < 8000; ++i)
        p["userWords"]["list"].push_back({{"i", i}, {"d", 0}, {"r", i % 9}, {"n", 0}});
    // These characters have a meaning in forms. If encoding and decoding did not match, the name
    // would come back changed or the body would be refused.
    p["name"] = "a&b=c+d%e ü";
    // Guards the test itself: if the profile helper or the loop shrank, the upload would no longer
    // be a large one.
    ASSERT_GT(formBody("saveProfile", p).size(), 200000u);
    EXPECT_EQ(upload(p), 200);
    const auto copy = stored(id);
    EXPECT_EQ(copy["userWords"]["list"].size(), 8000u);
    EXPECT_EQ(copy["name"], "a&b=c+d%e ü");
}

TEST_F(WordServerTest, LeaderboardRanksByLatestXpAndHidesIdentities)
{
    std::vector<std::pair<int, int>> expected;  // (xp, id)
    // 105 learners are more than the 100 rows the server returns, so the cut at the end is tested
    // too.
    for (int i = 0; i < 105; ++i) {
        const std::string email = "leader-identity-" + std::to_string(i);
        // Registering with 5000 xp, more than any later upload, would expose a ranking that used
        // the first copy.
        const int id = registerLearner(email, "L" + std::to_string(i), 5000);
        // 37 and 40 share no factor, so the values run through all 40 steps from 0 to 390: i = 1
        // gives 370, i = 2 gives 340. With 105 learners each value occurs two or three times.
        const int xp = (i * 37) % 40 * 10;  // many ties
        ASSERT_EQ(upload(profile(id, email, "L" + std::to_string(i), xp, i % 7, i % 3)), 200);
        expected.emplace_back(xp, id);
    }
    // 100000 xp would lead the list if the language were ignored.
    registerLearner("german-learner", "Other language", 100000, "de");
    // Highest xp first and, among equals, the lower id, which is the earlier registration.
    std::sort(expected.begin(), expected.end(), [](auto a, auto b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });

    auto r = get("/edu/words.php?op=leaderlist&language=en");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    EXPECT_NE(r->get_header_value("Content-Type").find("application/json"), std::string::npos);
    // Neither the identities nor a field name for them may appear anywhere in the raw answer.
    EXPECT_EQ(r->body.find("leader-identity"), std::string::npos);
    EXPECT_EQ(r->body.find("email"), std::string::npos);
    const auto list = ordered_json::parse(r->body).at("list");
    ASSERT_EQ(list.size(), 100u);
    for (size_t k = 0; k < list.size(); ++k) {
        const auto &e = list[k];
        std::vector<std::string> keys;
        for (auto it = e.begin(); it != e.end(); ++it)
            keys.push_back(it.key());
        // ordered_json keeps the order of the answer, so this compares the exact fields and their
        // order and catches any extra one.
        ASSERT_EQ(keys, (std::vector<std::string>{"id", "rank", "name", "xp", "streak", "crowns"}));
        EXPECT_EQ(e["rank"], k + 1);
        EXPECT_EQ(e["id"], expected[k].second) << "row " << k;
        EXPECT_EQ(e["xp"], expected[k].first) << "row " << k;
        // The number in the name leads back to the learner: "L17" gives i = 17, so streak 17 % 7 =
        // 3 and crowns 17 % 3 = 2 are expected.
        const int i = std::stoi(e["name"].get<std::string>().substr(1));
        EXPECT_EQ(e["streak"], i % 7);
        EXPECT_EQ(e["crowns"], i % 3);
    }

    auto empty = get("/edu/words.php?op=leaderlist&language=fr");
    ASSERT_TRUE(empty);
    // Compared as text, so an empty result must still be an object with an empty list.
    EXPECT_EQ(empty->body, R"({"list":[]})");
}

TEST_F(WordServerTest, ReportsAndFeedbackAreStored)
{
    // Reports name a registered learner and words the server has.
    const std::string player = std::to_string(registerLearner("reporter", "Reporter"));
    // A picture file makes these words known. They are added while the server is already running,
    // so it has to notice new files.
    for (int w = 12; w <= 16; ++w)
        writeFile(media_ / "pics" / (std::to_string(w) + ".jpg"), "picture");
    const std::string text = "wrong & odd = \"quoted\" 100% ñandú 日本";
    // Query, expected kind and expected text. The last entry sends an empty "other" value, which
    // is accepted; leaving the key out is an error in BadInputAnswers400AndStoresNothing.
    const struct {
        std::string query;
        std::string kind;
        std::string text;
    } reports[] = {
        {"report=audio&playerId=" + player + "&wordId=12&language=en", "audio", ""},
        {"report=image&playerId=" + player + "&wordId=13&language=en", "image", ""},
        {"report=translation&playerId=" + player + "&wordId=14&language=en", "translation", ""},
        {"report=other&playerId=" + player + "&wordId=15&other=" + enc(text) + "&language=en", "other", text},
        {"report=other&playerId=" + player + "&wordId=16&other=&language=en", "other", ""},
    };
    // Sent one after the other, so the stored reports can be compared by position.
    for (const auto &c : reports) {
        auto r = get("/edu/words.php?" + c.query);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200) << c.query;
        EXPECT_EQ(r->body, "");
    }
    const auto stored = store_->reports();
    ASSERT_EQ(stored.size(), std::size(reports));
    for (size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].kind, reports[i].kind);
        EXPECT_EQ(stored[i].text, reports[i].text);
        EXPECT_EQ(stored[i].playerId, std::stoi(player));
        // The word ids run from 12 in sending order, so the report at index 3 belongs to word 15.
        EXPECT_EQ(stored[i].wordId, static_cast<int>(12 + i));
    }

    // With email, msg and time but no wordId, the same "other" report is stored as feedback. The
    // plus in the address must be encoded as %2B, because a bare plus in a form means a space.
    auto r = get("/edu/words.php?report=other&playerId=" + player + "&email=" + enc("me+you@example.org") + "&msg=" + enc(text) +
                 "&time=" + enc("03/14/2025") + "&language=en");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    const auto fb = store_->feedback();
    ASSERT_EQ(fb.size(), 1u);
    EXPECT_EQ(fb[0].email, "me+you@example.org");
    EXPECT_EQ(fb[0].message, text);
    EXPECT_EQ(fb[0].day, "03/14/2025");
    // Message texts and addresses stay out of the log.
    EXPECT_EQ(server_->stderrText().find("example.org"), std::string::npos);
    EXPECT_EQ(server_->stderrText().find("quoted"), std::string::npos);
}

TEST_F(WordServerTest, MediaOfEveryKindAndFolder)
{
    struct Case {
        std::string path, type, body;
    };
    // Two pictures and 18 sounds, each with the type and body to expect. The bodies match what
    // SetUp wrote.
    std::vector<Case> ok{{"/edu/pics/7.jpg", "image/jpeg", "picture-7"},
                         {"/edu/thumbs/7.jpg", "image/jpeg", "thumb-7"}};
    for (const auto &f : kFolders)
        for (const std::string n : {"7", "7-0", "7-1"})
            ok.push_back({"/edu/en/audio/" + f + "/" + n + ".ogg", "audio/ogg", "sound-" + f + "-" + n});
    for (const auto &c : ok) {
        auto r = get(c.path);
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, 200) << c.path;
        EXPECT_EQ(r->get_header_value("Content-Type"), c.type) << c.path;
        EXPECT_EQ(r->body, c.body) << c.path;
    }
}

TEST_F(WordServerTest, MediaOutsideTheNamingIsNotFound)
{
    // The traversal paths aim at real files: from media/pics two steps up reach secret.jpg, from
    // media/en/audio/GB_MALE four steps up reach secret.ogg. A server that followed them would
    // find something to send.
    const std::string missing[] = {
        "/edu/pics/8.jpg",                         // no such word
        "/edu/thumbs/8.jpg",
        "/edu/en/audio/GB_MALE/8-0.ogg",
        "/edu/de/audio/GB_MALE/7.ogg",              // no such language folder
        "/edu/pics/07.jpg",                        // leading zero, although the file exists
        "/edu/pics/7-0.jpg",                       // pictures have no sentence names
        "/edu/en/audio/XX_MALE/7.ogg",             // unknown voice folder, although the file exists
        "/edu/en/audio/GB_MALE/7-2.ogg",           // not a sentence number, although the file exists
        "/edu/en/audio/gb_male/7.ogg",
        "/edu/pics/..%2F..%2Fsecret.jpg",          // encoded traversal
        "/edu/pics/%2e%2e%2f%2e%2e%2fsecret.jpg",
        "/edu/pics/../../secret.jpg",              // plain traversal
        "/edu/en/audio/GB_MALE/..%2F..%2F..%2F..%2Fsecret.ogg",
        "/edu/en/audio/..%2F..%2F..%2F/7.ogg",
        "/edu/..%2F..%2F/audio/GB_MALE/7.ogg",
        "/edu/en/audio/GB_MALE%2F..%2FGB_FEMALE/7.ogg",
        "/edu/pics/7.jpg%00.ogg",
        "/edu/pics/%37.jpg%2F",
        "/pics/7.jpg",                             // outside the base
        "/edu/media/pics/7.jpg",
    };
    for (const auto &path : missing) {
        auto r = get(path);
        // A reply is required, so closing the connection does not count as a refusal.
        ASSERT_TRUE(r) << path;
        EXPECT_EQ(r->status, 404) << path;
        // The files outside the media folder contain this word, so their content would show up
        // even under a 404.
        EXPECT_EQ(r->body.find("secret"), std::string::npos) << path;
    }
}

TEST_F(WordServerTest, BadInputAnswers400AndStoresNothing)
{
    const int id = registerLearner("keeper", "Keeper", 10);
    // A complete, acceptable upload for the keeper. A body below that adds one defect to it fails
    // for that defect alone, and if it were accepted, the name "Changed" and 500 xp would give it
    // away.
    const std::string good = enc(profile(id, "keeper", "Changed", 500).dump());
    // Covers the layers a request passes: the form syntax, the operation, the language, the text
    // encoding, the JSON and its field types.
    const struct {
        const char *what;
        std::string body;
    } posts[] = {
        {"empty body", ""},
        {"no op", "language=en&data=" + good},
        {"unknown op", "op=dropTables&language=en&data=" + good},
        {"leaderlist is not a POST", "op=leaderlist&language=en"},
        {"no data", "op=saveProfile&language=en"},
        {"no language", "op=saveProfile&data=" + good},
        {"bad language", "op=saveProfile&language=e%27n&data=" + good},
        {"pair without =", "op=saveProfile&language=en&data"},
        {"bad escape", "op=saveProfile&language=en&data=%7B%zz"},
        {"cut escape", "op=saveProfile&language=en&data=" + good + "%4"},
        {"repeated key", "op=saveProfile&language=en&language=de&data=" + good},
        {"not UTF-8", "op=saveProfile&language=en&data=" + enc("{\"id\":1,\"email\":\"keeper\",\"name\":\"\xff\"}")},
        {"not JSON", "op=saveProfile&language=en&data=" + enc("{\"id\":1,")},
        {"JSON array", "op=saveProfile&language=en&data=" + enc("[1,2]")},
        {"no email", "op=saveProfile&language=en&data=" + enc(R"({"id":1,"name":"x"})")},
        {"no id", "op=saveProfile&language=en&data=" + enc(R"({"email":"keeper","xp":5})")},
        {"xp is text", "op=saveProfile&language=en&data=" + enc(R"({"id":1,"email":"keeper","xp":"5"})")},
        {"crowns is text",
         "op=saveProfile&language=en&data=" + enc(R"({"id":1,"email":"keeper","gameSettings":{"crowns":"x"}})")},
        {"register without email", "op=shortRegister&language=en&data=" + enc(R"({"id":0,"name":"x"})")},
    };
    for (const auto &c : posts) {
        auto r = post(c.body);
        ASSERT_TRUE(r) << c.what;
        EXPECT_EQ(r->status, 400) << c.what;
    }
    // Actions asked for with the wrong method, and reports with an unknown kind, a missing field,
    // a bad number or a broken escape. 99999999999 does not fit into 32 bits.
    const std::string gets[] = {
        "/edu/words.php",
        "/edu/words.php?op=shortRegister&language=en",
        "/edu/words.php?op=leaderlist",
        "/edu/words.php?report=music&playerId=1&wordId=2&language=en",
        "/edu/words.php?report=audio&wordId=2&language=en",
        "/edu/words.php?report=audio&playerId=x1&wordId=2&language=en",
        "/edu/words.php?report=audio&playerId=1&language=en",
        "/edu/words.php?report=audio&playerId=1&wordId=99999999999&language=en",
        "/edu/words.php?report=audio&playerId=1&wordId=2",
        "/edu/words.php?report=other&playerId=1&wordId=2&language=en",
        "/edu/words.php?report=other&playerId=1&email=a&time=t&language=en",
        "/edu/words.php?report=other&playerId=1&email=a&msg=%G1&time=t&language=en",
    };
    for (const auto &path : gets) {
        auto r = get(path);
        ASSERT_TRUE(r) << path;
        EXPECT_EQ(r->status, 400) << path;
    }

    std::string huge = formBody("saveProfile", profile(id, "keeper", "Huge", 7));
    // Pads the body to 1,048,577 bytes, one more than 1 MiB, so it tests the limit at its edge.
    // The answer is 413 and not 400, since the size is at fault.
    huge += std::string((1 << 20) + 1 - huge.size(), 'x');
    auto r = post(huge);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);

    // After all the refusals there is still one learner with the registered name and xp, and no
    // report or feedback.
    EXPECT_EQ(store_->learnerCount(), 1);
    EXPECT_EQ(stored(id)["name"], "Keeper");
    EXPECT_EQ(stored(id)["xp"], 10);
    EXPECT_TRUE(store_->reports().empty());
    EXPECT_TRUE(store_->feedback().empty());

    // The server is still fine afterwards.
    EXPECT_EQ(upload(profile(id, "keeper", "Keeper", 11)), 200);
}

TEST_F(WordServerTest, ManyLearnersUploadingAtOnceKeepTheirOwnLatestProfile)
{
    constexpr int kLearners = 200, kUploads = 20;
    // Sized in advance so that each thread writes only its own element. That needs no lock,
    // whereas push_back from several threads would.
    std::vector<int> ids(kLearners, -1);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kLearners; ++t) {
        threads.emplace_back([&, t] {
            // Each thread has its own client, so requests run at the same time instead of queueing
            // on one connection.
            httplib::Client c("127.0.0.1", server_->port());
            c.set_connection_timeout(10);
            c.set_read_timeout(30);
            const std::string email = "load-learner-" + std::to_string(t);
            auto r = c.Post("/edu/words.php", formBody("shortRegister", profile(0, email, "N" + std::to_string(t), 0)),
                            "application/x-www-form-urlencoded");
            if (!r || r->status != 200) {
                // Without an id there is nothing to upload, so the thread stops after counting the
                // failure.
                ++failures;
                std::fprintf(stderr, "register %d: %s\n", t, r ? std::to_string(r->status).c_str() : httplib::to_string(r.error()).c_str());
                return;
            }
            ids[t] = std::stoi(r->body);
            for (int k = 1; k <= kUploads; ++k) {
                // Each upload has its own xp: learner 7 sends 7001 to 7020. Twenty uploads stay
                // below the step of 1000, so a copy stored under the wrong learner is
                // recognisable.
                auto p = profile(ids[t], email, "N" + std::to_string(t), t * 1000 + k);
                // A second field that changes with each upload, so the final check would notice a
                // copy mixed from two of them.
                p["totalRepeats"] = k;
                auto u = c.Post("/edu/words.php", formBody("saveProfile", p), "application/x-www-form-urlencoded");
                if (!u || u->status != 200) {
                    ++failures;
                    std::fprintf(stderr, "upload %d/%d: %s\n", t, k, u ? std::to_string(u->status).c_str() : httplib::to_string(u.error()).c_str());
                }
            }
        });
    }
    for (auto &th : threads)
        th.join();
    // A failed thread could leave -1 in ids, so the checks below need a clean run.
    ASSERT_EQ(failures.load(), 0);
    EXPECT_EQ(store_->learnerCount(), kLearners);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "two learners share an id";
    for (int t = 0; t < kLearners; ++t) {
        // Every learner must hold the values of upload 20, since its uploads were sent in order by
        // one thread.
        const auto copy = stored(ids[t]);
        EXPECT_EQ(copy["name"], "N" + std::to_string(t));
        EXPECT_EQ(copy["xp"], t * 1000 + kUploads);
        EXPECT_EQ(copy["totalRepeats"], kUploads);
    }
}

// TLS with a certificate made for this run.
TEST(WordServerTls, ServesOverVerifiedTls)
{
    TempDir tmp;
    const auto cert = tmp.path() / "cert.pem", key = tmp.path() / "key.pem";
    const std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
                            "-addext subjectAltName=IP:127.0.0.1 -keyout '" +
                            key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    writeFile(tmp.path() / "media" / "pics" / "3.jpg", "tls-picture");
    ServerProcess server({"--data", (tmp.path() / "data").string(), "--media", (tmp.path() / "media").string(),
                          "--cert", cert.string(), "--key", key.string()});
    ASSERT_TRUE(server.running()) << server.stderrText();

    httplib::SSLClient c("127.0.0.1", server.port());
    // The certificate is self-signed, so it serves as its own authority.
    c.set_ca_cert_path(cert.string());
    c.enable_server_certificate_verification(true);
    auto reg = c.Post("/edu/words.php", formBody("shortRegister", profile(0, "tls-identity", "T", 1)),
                      "application/x-www-form-urlencoded");
    ASSERT_TRUE(reg) << httplib::to_string(reg.error());
    EXPECT_EQ(reg->status, 200);
    // The data folder is new, so the first learner gets id 1.
    EXPECT_EQ(reg->body, "1");
    auto pic = c.Get("/edu/pics/3.jpg");
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->body, "tls-picture");

    // A client that does not trust the certificate gets nothing.
    httplib::SSLClient untrusting("127.0.0.1", server.port());
    // Points the trust store at a file that holds no certificate, so nothing can vouch for the
    // server and the request must fail without a response.
    untrusting.set_ca_cert_path((tmp.path() / "media" / "pics" / "3.jpg").string());
    untrusting.enable_server_certificate_verification(true);
    EXPECT_FALSE(untrusting.Get("/edu/pics/3.jpg"));
    // Nor does plain HTTP on the TLS port.
    httplib::Client plain("127.0.0.1", server.port());
    // A plain request to a TLS port may get no answer at all; the short timeout keeps the test
    // from waiting for it. Either an error or a status other than 200 passes.
    plain.set_read_timeout(2);
    auto p = plain.Get("/edu/pics/3.jpg");
    EXPECT_TRUE(!p || p->status != 200);
}

TEST(WordServerConfig, FlagsAndConfigFile)
{
    TempDir tmp;
    writeFile(tmp.path() / "server.conf", "# test\nport = 9001\nbase = /words/edu\nmedia = /srv/m\n");
    wordserver::ServerConfig cfg;
    bool help = false;
    // Mixes both ways to write a flag, "--port 9100" and "--data=/srv/d", with a file that holds a
    // comment line and spaces around the equals signs.
    const auto err = wordserver::parseConfig(
        {"--config", (tmp.path() / "server.conf").string(), "--port", "9100", "--data=/srv/d"}, cfg, help);
    EXPECT_EQ(err, "");
    EXPECT_EQ(cfg.effectivePort(), 9100);  // command line over the file
    EXPECT_EQ(cfg.base, "/words/edu");
    EXPECT_EQ(cfg.mediaDir, "/srv/m");
    EXPECT_EQ(cfg.dataDir, "/srv/d");
    EXPECT_FALSE(cfg.tls());

    wordserver::ServerConfig d;
    // Without a port the default depends on TLS: 8080 when plain, 8443 once both the certificate
    // and the key are set.
    EXPECT_EQ(d.effectivePort(), 8080);
    d.certFile = "c";
    d.keyFile = "k";
    EXPECT_EQ(d.effectivePort(), 8443);

    // In order: a port above 65535, a certificate without its key, a base path with pattern
    // characters, an unknown flag, and a flag without its value.
    const std::vector<std::vector<std::string>> bad{
        {"--port", "70000"}, {"--cert", "only-cert.pem"}, {"--base", "/edu/(.*)"}, {"--bogus", "1"}, {"--port"}};
    for (const auto &args : bad) {
        wordserver::ServerConfig c;
        EXPECT_NE(wordserver::parseConfig(args, c, help), "") << args[0];
    }
}

TEST(WordServerForm, DecodesOnlyWellFormedForms)
{
    // The pairs must be split before they are decoded: %26 becomes an "&" inside the value of b
    // and does not start a new pair. The plus becomes a space, and an empty value as in "c=" is
    // allowed.
    const auto f = wordserver::parseForm("a=1&b=x+y%26z&c=");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->at("a"), "1");
    EXPECT_EQ(f->at("b"), "x y&z");
    EXPECT_EQ(f->at("c"), "");
    // In order: no equals sign, an empty key, an empty pair in the middle and at the end, a cut
    // escape, an escape that is not hexadecimal, a repeated key, and a lone %C3, which is an
    // unfinished UTF-8 character.
    for (const char *bad : {"a", "=1", "a=1&&b=2", "a=1&", "a=%4", "a=%zz", "a=1&a=2", "a=%C3"})
        EXPECT_FALSE(wordserver::parseForm(bad)) << bad;
}

}  // namespace
