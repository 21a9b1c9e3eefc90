// What every learner store promises, checked on SQLite and on PostgreSQL alike.
#include "pg_harness.h"
#include "pg_store.h"
#include "server_harness.h"
#include "sqlite_store.h"
#include "word_server.h"
#include "word_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

using namespace testing_server;
using wordserver::ContentReport;
using wordserver::FeedbackMessage;
using wordserver::LearnerStore;
using wordserver::ProfileCopy;
using wordserver::SaveResult;
using wordserver::StoreError;

namespace {

enum class Kind { Sqlite, Postgres };

// A store with the read-back both implementations offer beside the interface.
class OpenStore {
public:
    // The fixture deletes stores through this base, so the destructor must be virtual.
    virtual ~OpenStore() = default;
    virtual LearnerStore &store() = 0;
    virtual std::optional<std::string> profileJson(std::int64_t id) = 0;
    virtual std::int64_t learnerCount() = 0;
    virtual std::vector<ContentReport> reports() = 0;
    virtual std::vector<FeedbackMessage> feedback() = 0;
};

// LearnerStore does not offer the read-back calls used here, so this template forwards them by
// name to whichever store class it holds. Constructor arguments go straight to that store.
template <class Store>
class OpenStoreOf final : public OpenStore {
public:
    template <class... Args>
    explicit OpenStoreOf(Args &&...args) : s_(std::forward<Args>(args)...)
    {
    }
    LearnerStore &store() override { return s_; }
    std::optional<std::string> profileJson(std::int64_t id) override { return s_.profileJson(id); }
    std::int64_t learnerCount() override { return s_.learnerCount(); }
    std::vector<ContentReport> reports() override { return s_.reports(); }
    std::vector<FeedbackMessage> feedback() override { return s_.feedback(); }

private:
    Store s_;
};

// Builds the same copy from the same arguments, so a test can rebuild the expected JSON instead of
// keeping it. Streak and crowns follow from xp: 120 gives 120 % 7 = 1 and 120 % 3 = 0. The name
// goes into the JSON unescaped, so names with quotes need a profileJson of their own.
ProfileCopy copyOf(const std::string &identity, const std::string &name, std::int64_t xp,
                   const std::string &language = "en")
{
    ProfileCopy c;
    c.identityKey = wordserver::identityKey(identity, "");
    c.language = language;
    c.name = name;
    c.native = "de";
    c.xp = xp;
    c.streak = xp % 7;
    c.crowns = xp % 3;
    c.profileJson = R"({"id":0,"name":")" + name + R"(","xp":)" + std::to_string(xp) + "}";
    return c;
}

// Runs every TEST_P below once per Kind. Each test gets fresh data: a folder of its own for
// SQLite, a database from testDatabase for PostgreSQL.
class StoreContract : public ::testing::TestWithParam<Kind> {
protected:
    void SetUp() override
    {
        // The database must be there before open() asks it for its connection string. Without a
        // test cluster the PostgreSQL cases are skipped, not failed.
        if (GetParam() == Kind::Postgres) {
            db_ = testDatabase();
            if (!db_)
                GTEST_SKIP() << kNoTestCluster;
        }
        store_ = open();
    }

    // Another store on the same data, as a second server process would open it.
    std::unique_ptr<OpenStore> open()
    {
        if (GetParam() == Kind::Postgres)
            return std::make_unique<OpenStoreOf<wordserver::PgLearnerStore>>(db_->conninfo(), 4);
        return std::make_unique<OpenStoreOf<wordserver::SqliteLearnerStore>>(tmp_.path() / "wordserver.sqlite");
    }

    LearnerStore &store() { return store_->store(); }

    // Members are destroyed in reverse order, so store_ closes before the database and the folder
    // under it go away. Keep store_ last.
    TempDir tmp_;
    std::unique_ptr<TestDatabase> db_;
    std::unique_ptr<OpenStore> store_;
};

TEST_P(StoreContract, RegistrationAnswersOneIdPerIdentity)
{
    // The second call uses the same identity with another name and xp. It must return the first id
    // and leave the first JSON in place, which the comparison with a rebuilt copy shows.
    const auto a = store().registerLearner(copyOf("ann", "Ann", 3));
    const auto again = store().registerLearner(copyOf("ann", "Changed", 900));
    const auto b = store().registerLearner(copyOf("ben", "Ben", 5));
    EXPECT_GT(a, 0);
    EXPECT_EQ(again, a);
    EXPECT_GT(b, a) << "ids follow the registration order";
    EXPECT_EQ(store_->learnerCount(), 2);
    // Registering a known identity again changes nothing.
    EXPECT_EQ(store_->profileJson(a), copyOf("ann", "Ann", 3).profileJson);
    // An id nobody holds reads back as no value rather than as an error.
    EXPECT_EQ(store_->profileJson(b + 1000), std::nullopt);
}

// A save needs the id and the identity to belong together. The first save matches and replaces the
// copy; the table then breaks the pairing in five ways, and each attempt must answer Forbidden.
TEST_P(StoreContract, SaveReplacesOnlyTheOwnersCopy)
{
    const auto id = store().registerLearner(copyOf("owner", "Ann", 1));
    const auto other = store().registerLearner(copyOf("other", "Ben", 2));
    const auto mine = copyOf("owner", "Anna", 120);
    EXPECT_EQ(store().saveProfile(id, mine), SaveResult::Saved);
    EXPECT_EQ(store_->profileJson(id), mine.profileJson);

    const struct {
        const char *what;
        std::int64_t id;
        std::string identity;
    } foreign[] = {
        {"right id, wrong identity", id, "intruder"},
        {"someone else's id", other, "owner"},
        {"unknown id", other + 1000, "owner"},
        {"id 0", 0, "owner"},
        {"negative id", -id, "owner"},
    };
    for (const auto &c : foreign)
        EXPECT_EQ(store().saveProfile(c.id, copyOf(c.identity, "Hacked", 999999)), SaveResult::Forbidden) << c.what;
    // An answer of Forbidden alone would not show that nothing was written, so both copies and the
    // learner count are checked as well.
    EXPECT_EQ(store_->profileJson(id), mine.profileJson);
    EXPECT_EQ(store_->profileJson(other), copyOf("other", "Ben", 2).profileJson);
    EXPECT_EQ(store_->learnerCount(), 2);
    // The ranking follows the latest copy.
    const auto rows = store().leaderboard("en", 10);
    ASSERT_EQ(rows.size(), 2u);
    // The new xp of 120 beats Ben's 2. The name "Anna" shows that the row comes from the saved
    // copy and not from the registration.
    EXPECT_EQ(rows[0].id, id);
    EXPECT_EQ(rows[0].name, "Anna");
    EXPECT_EQ(rows[0].xp, 120);
}

TEST_P(StoreContract, LeaderboardRanksOneLanguageByXpThenRegistration)
{
    // (identity, xp, language); ties on xp keep the registration order.
    const struct {
        const char *identity;
        std::int64_t xp;
        const char *language;
    } learners[] = {
        {"a", 50, "en"}, {"b", 70, "en"}, {"c", 50, "en"}, {"d", 3'000'000'000, "en"},
        {"e", 999, "de"}, {"f", 0, "en"}, {"g", 70, "en"},
    };
    // Maps each identity to the id it was given, so the expected order can be written with
    // letters.
    std::map<std::string, std::int64_t> ids;
    for (const auto &l : learners)
        ids[l.identity] = store().registerLearner(copyOf(l.identity, l.identity, l.xp, l.language));

    const auto rows = store().leaderboard("en", 10);
    // d leads, b and g tie on 70 with b registered first, a and c tie on 50 in the same way, and f
    // closes with 0. e is left out because its language is "de", although its 999 would beat b.
    const std::vector<std::string> order{"d", "b", "g", "a", "c", "f"};
    ASSERT_EQ(rows.size(), order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(rows[i].id, ids[order[i]]) << "row " << i;
        EXPECT_EQ(rows[i].name, order[i]);
    }
    // Three thousand million is above the 32-bit limit of 2,147,483,647, so a store that narrowed
    // xp would fail here. The streak expected is 4 and the crowns 0.
    EXPECT_EQ(rows[0].xp, 3'000'000'000);
    EXPECT_EQ(rows[0].streak, 3'000'000'000 % 7);
    EXPECT_EQ(rows[0].crowns, 3'000'000'000 % 3);

    const auto top = store().leaderboard("en", 2);
    // The limit falls inside the tie on 70: only b fits beside d, so the tie rule must be applied
    // before the cut.
    ASSERT_EQ(top.size(), 2u);
    EXPECT_EQ(top[1].id, ids["b"]);
    // A language without learners gives an empty list, not an error.
    EXPECT_TRUE(store().leaderboard("fr", 10).empty());
}

TEST_P(StoreContract, TextComesBackByteForByte)
{
    // Quotes, backslashes, SQL fragments, placeholder signs of several kinds, multi-byte
    // characters and a text of 1,048,576 bytes. Any of them would come back changed if a store
    // built its SQL from the text or cut long values.
    const std::string texts[] = {
        "plain",
        "",
        "it's \"quoted\" \\ back\\slash",
        "'); DROP TABLE learners; --",
        "$1 $$ %s %% ?1",
        "ñandú 日本語 عربي 🦜",
        std::string(1 << 20, 'x'),
    };
    std::int64_t player = 0;
    for (const auto &t : texts) {
        // Counts from 1 and serves as xp, player id and base of the word id, so each row can be
        // traced to its text.
        ++player;
        auto c = copyOf("identity-" + std::to_string(player), t, player);
        // With quotes or backslashes in the text this is not valid JSON, and that is intended: a
        // store has to treat the profile as plain text. A store that parsed it and wrote it again
        // would refuse it or could reorder "keep" and "a".
        c.profileJson = R"({"name":")" + t + R"(","keep":"order","a":1})";
        const auto id = store().registerLearner(c);
        EXPECT_EQ(store_->profileJson(id), c.profileJson) << "text " << player;
        // The trailing space makes the second version differ by one byte, which a store that
        // normalised JSON would lose.
        c.profileJson += " ";
        ASSERT_EQ(store().saveProfile(id, c), SaveResult::Saved);
        EXPECT_EQ(store_->profileJson(id), c.profileJson) << "text " << player;
        store().addReport({"other", player, player * 10, t, "en"});
        store().addFeedback({player, t, t, t, "en"});
    }
    const auto reports = store_->reports();
    const auto feedback = store_->feedback();
    ASSERT_EQ(reports.size(), std::size(texts));
    ASSERT_EQ(feedback.size(), std::size(texts));
    // Also checks the order of the read-back: entry i has to come from player i + 1, so the third
    // report carries player 3 and word 30.
    for (size_t i = 0; i < std::size(texts); ++i) {
        EXPECT_EQ(reports[i].kind, "other");
        EXPECT_EQ(reports[i].playerId, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(reports[i].wordId, static_cast<std::int64_t>((i + 1) * 10));
        EXPECT_EQ(reports[i].text, texts[i]) << "text " << i;
        EXPECT_EQ(reports[i].language, "en");
        EXPECT_EQ(feedback[i].email, texts[i]);
        EXPECT_EQ(feedback[i].message, texts[i]);
        EXPECT_EQ(feedback[i].day, texts[i]);
    }
    const auto rows = store().leaderboard("en", 100);
    ASSERT_EQ(rows.size(), std::size(texts));
    // xp equals the player number, so the first text has the lowest xp, 1, and stands last.
    EXPECT_EQ(rows.back().name, texts[0]);
}

// The stores may differ here, but neither may report success and keep a shortened text.
TEST_P(StoreContract, TextWithNulIsKeptWholeOrRefusedNeverCut)
{
    // The explicit length is needed, since a string built from the literal alone would stop at the
    // NUL. 6 + 1 + 5 gives 12 bytes.
    const std::string text("before\0after", 12);
    if (GetParam() == Kind::Sqlite) {
        store().addReport({"other", 1, 2, text, "en"});
        ASSERT_EQ(store_->reports().size(), 1u);
        EXPECT_EQ(store_->reports()[0].text, text);
    } else {
        // PostgreSQL text cannot hold NUL: the call fails and keeps nothing.
        EXPECT_THROW(store().addReport({"other", 1, 2, text, "en"}), StoreError);
        EXPECT_TRUE(store_->reports().empty());
    }
}

TEST_P(StoreContract, ReopeningKeepsEverything)
{
    const auto id = store().registerLearner(copyOf("kept", "Kept", 42));
    store().addReport({"audio", id, 7, "", "en"});
    store().addFeedback({id, "me@example.org", "hello", "03/14/2025", "en"});
    // The old store is destroyed before the new one opens, so what is read next comes from the
    // stored data and not from memory of the first object.
    store_.reset();
    store_ = open();
    EXPECT_EQ(store_->learnerCount(), 1);
    EXPECT_EQ(store_->profileJson(id), copyOf("kept", "Kept", 42).profileJson);
    EXPECT_EQ(store_->reports().size(), 1u);
    EXPECT_EQ(store_->feedback().size(), 1u);
    // Getting the old id back shows that the identity key was kept too, not just the visible
    // fields.
    EXPECT_EQ(store().registerLearner(copyOf("kept", "Kept", 42)), id);
}

TEST_P(StoreContract, ConcurrentRegistrationsThroughTwoStoresAgreeOnIds)
{
    // Every thread registers every identity, in its own order, through one of two stores.
    constexpr int kIdentities = 60, kThreads = 8;
    // A second store on the same data stands for another process, so a lock inside one store
    // object cannot be what makes the ids agree.
    const auto second = open();
    OpenStore *stores[] = {store_.get(), second.get()};
    std::mutex m;
    std::map<std::string, std::vector<std::int64_t>> seen;
    std::atomic<int> errors{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while earlier threads are still
        // running. The other captures outlive the threads, which are joined below.
        threads.emplace_back([&, t] {
            std::vector<int> order(kIdentities);
            for (int i = 0; i < kIdentities; ++i)
                order[i] = i;
            // Seeding with the thread number gives each thread its own repeatable order, so first
            // registrations of an identity meet from different sides.
            std::shuffle(order.begin(), order.end(), std::mt19937(t));
            for (int i : order) {
                const std::string identity = "concurrent-" + std::to_string(i);
                try {
                    // Even threads use the first store and odd threads the second, four each. The
                    // mutex is taken after this call, so the registrations themselves still
                    // overlap.
                    const auto id = stores[t % 2]->store().registerLearner(copyOf(identity, identity, i));
                    std::lock_guard lock(m);
                    seen[identity].push_back(id);
                } catch (const StoreError &e) {
                    std::fprintf(stderr, "register: %s\n", e.what());
                    ++errors;
                }
            }
        });
    }
    for (auto &th : threads)
        th.join();
    // A failed registration would leave an id list short, so the checks below make sense only
    // without errors.
    ASSERT_EQ(errors.load(), 0);
    EXPECT_EQ(store_->learnerCount(), kIdentities);
    std::vector<std::int64_t> distinct;
    for (const auto &[identity, ids] : seen) {
        // Eight threads registered each identity once, so eight ids are expected, all equal.
        ASSERT_EQ(ids.size(), static_cast<size_t>(kThreads)) << identity;
        EXPECT_TRUE(std::all_of(ids.begin(), ids.end(), [&](auto id) { return id == ids[0]; }))
            << identity << " got more than one id";
        distinct.push_back(ids[0]);
    }
    std::sort(distinct.begin(), distinct.end());
    // After sorting, equal ids stand side by side, so a single pass finds an id given to two
    // identities.
    EXPECT_EQ(std::adjacent_find(distinct.begin(), distinct.end()), distinct.end()) << "two identities share an id";
}

TEST_P(StoreContract, ConcurrentUploadsKeepEachLearnersLatestCopy)
{
    constexpr int kLearners = 16, kUploads = 20;
    const auto second = open();
    OpenStore *stores[] = {store_.get(), second.get()};
    // Filled before the threads start and only read by them, so it needs no lock.
    std::vector<std::int64_t> ids;
    for (int t = 0; t < kLearners; ++t)
        ids.push_back(store().registerLearner(copyOf("uploader-" + std::to_string(t), "U", 0)));
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kLearners; ++t) {
        threads.emplace_back([&, t] {
            // One thread makes all uploads of a learner, one after the other, so "latest" is well
            // defined: it is k = 20.
            for (int k = 1; k <= kUploads; ++k) {
                // Uploads alternate between the two stores, as requests spread over two processes.
                const auto c = copyOf("uploader-" + std::to_string(t), "U" + std::to_string(t), t * 100 + k);
                try {
                    if (stores[k % 2]->store().saveProfile(ids[t], c) != SaveResult::Saved)
                        ++failures;
                } catch (const StoreError &) {
                    ++failures;
                }
            }
        });
    }
    for (auto &th : threads)
        th.join();
    ASSERT_EQ(failures.load(), 0);
    // The last upload has an even k and went through the first store, yet it is read through the
    // second, so a write must be visible across stores. Learner 3 must end with xp 3 * 100 + 20 =
    // 320; learners stay apart because 20 uploads are fewer than 100.
    for (int t = 0; t < kLearners; ++t)
        EXPECT_EQ(second->profileJson(ids[t]),
                  copyOf("", "U" + std::to_string(t), t * 100 + kUploads).profileJson);
}

// The lambda gives the suffix of each test name, so a failure shows which store it hit.
INSTANTIATE_TEST_SUITE_P(Stores, StoreContract, ::testing::Values(Kind::Sqlite, Kind::Postgres),
                         [](const auto &info) { return info.param == Kind::Sqlite ? "sqlite" : "postgres"; });

// The PostgreSQL store's own cases: its connections and the connection string.
TEST(PgStoreOffline, ConnectionStringsWithAPasswordOrBadSyntaxAreRefused)
{
    // Each refused entry carries the same marker text where a password or a faulty part stands, so
    // one search can tell whether an error message repeats it.
    const struct {
        const char *conninfo;
        bool usable;
    } cases[] = {
        {"host=/run/postgresql dbname=words", true},
        {"postgresql://words@db.example.org:5433/words?sslmode=verify-full", true},
        {"dbname=words passfile=/etc/words/pgpass", true},
        {"", true},  // everything from the libpq environment
        {"host=db dbname=words password=s3cr3t-value", false},
        {"postgresql://words:s3cr3t-value@db/words", false},
        {"postgresql://db/words?password=s3cr3t-value", false},
        {"host=db dbname='words password=s3cr3t-value", false},  // unterminated quote
        {"s3cr3t-value", false},                                  // not key=value
        {"host=db bogus=s3cr3t-value", false},
    };
    for (const auto &c : cases) {
        // An empty result means the string can be used; anything else is the error text.
        const auto err = wordserver::PgLearnerStore::checkConninfo(c.conninfo);
        EXPECT_EQ(err.empty(), c.usable) << c.conninfo << ": " << err;
        // Error texts can end up in logs and on terminals, so they must not quote the connection
        // string.
        EXPECT_EQ(err.find("s3cr3t"), std::string::npos) << "the error repeats the string: " << err;
    }
    // The server refuses them at start-up, from the command line and from its config file alike.
    TempDir tmp;
    writeFile(tmp.path() / "server.conf", "postgres = host=db password=s3cr3t-value\n");
    for (const std::vector<std::string> &args :
         {std::vector<std::string>{"--postgres", "host=db password=s3cr3t-value"},
          std::vector<std::string>{"--config", (tmp.path() / "server.conf").string()}}) {
        // A fresh config for each round, so the check of cfg.postgres shows that this refused
        // value was not stored.
        wordserver::ServerConfig cfg;
        bool help = false;
        const auto err = wordserver::parseConfig(args, cfg, help);
        EXPECT_NE(err, "") << args[0];
        EXPECT_EQ(err.find("s3cr3t"), std::string::npos) << err;
        EXPECT_EQ(cfg.postgres, "");
    }
    wordserver::ServerConfig cfg;
    bool help = false;
    EXPECT_EQ(wordserver::parseConfig({"--postgres", "host=/run/postgresql dbname=words", "--postgres-connections", "4"},
                                      cfg, help),
              "");
    EXPECT_EQ(cfg.postgres, "host=/run/postgresql dbname=words");
    EXPECT_EQ(cfg.postgresConnections, 4);
    // A pool without connections could serve no call, so 0 is refused.
    EXPECT_NE(wordserver::parseConfig({"--postgres-connections", "0"}, cfg, help), "");
}

TEST(PgStoreOffline, UnreachableDatabaseFailsWithAStoreError)
{
    TempDir tmp;  // a socket folder with no server in it
    // libpq takes a host that starts with a slash as a socket folder. The failure must come from
    // the constructor, as a StoreError; the timeout bounds the wait.
    EXPECT_THROW(wordserver::PgLearnerStore("host=" + tmp.path().string() + " dbname=words connect_timeout=2"),
                 StoreError);
}

// Gives each test below its own handle to a test database and skips the test when there is no
// cluster. The tests build their stores themselves because each needs a different pool size.
class PgStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        db_ = testDatabase();
        if (!db_)
            GTEST_SKIP() << kNoTestCluster;
    }
    std::unique_ptr<TestDatabase> db_;
};

TEST_F(PgStore, ConnectsAgainAfterTheDatabaseDropsItsConnection)
{
    // A pool of one makes sure that the next call meets the dropped connection; with more, a test
    // could not tell which one it used.
    wordserver::PgLearnerStore store(db_->conninfo(), 1);
    const auto id = store.registerLearner(copyOf("survivor", "S", 1));
    db_->dropConnections();
    // The call on the dropped connection fails and keeps nothing; the next one connects again.
    EXPECT_THROW(store.saveProfile(id, copyOf("survivor", "S", 2)), StoreError);
    // The xp differs in each call: 1 at registration, 2 in the failed save, 3 here. The JSON read
    // back therefore tells which call was kept.
    EXPECT_EQ(store.saveProfile(id, copyOf("survivor", "S", 3)), SaveResult::Saved);
    EXPECT_EQ(store.profileJson(id), copyOf("survivor", "S", 3).profileJson);
}

TEST_F(PgStore, KnowsWhichIdsNameRegisteredLearners)
{
    wordserver::PgLearnerStore store(db_->conninfo(), 2);
    const auto id = store.registerLearner(copyOf("known", "K", 1));
    EXPECT_TRUE(store.hasLearner(id));
    // Only one learner is registered, so its neighbour, zero and the negated id all name nobody.
    for (const std::int64_t other : {id + 1, std::int64_t{0}, -id})
        EXPECT_FALSE(store.hasLearner(other)) << other;
}

TEST_F(PgStore, OpensNoMoreConnectionsThanItsPool)
{
    // 24 threads with 20 calls each share three connections. Callers beyond the third have to wait
    // for one, since the test accepts neither an error nor a fourth connection.
    wordserver::PgLearnerStore store(db_->conninfo(), 3);
    store.registerLearner(copyOf("pooled", "P", 1));
    std::atomic<int> errors{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 24; ++t) {
        threads.emplace_back([&] {
            for (int k = 0; k < 20; ++k) {
                try {
                    store.leaderboard("en", 100);
                } catch (const StoreError &) {
                    ++errors;
                }
            }
        });
    }
    for (auto &th : threads)
        th.join();
    EXPECT_EQ(errors.load(), 0);
    // Counted after the threads have ended but while the store is alive, so its idle connections
    // are still open.
    const int open = db_->serverConnections();
    EXPECT_LE(open, 3);
    EXPECT_GE(open, 1) << "the count must see the store's own idle connection";
}

}  // namespace
