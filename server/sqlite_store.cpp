#include "sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>

namespace wordserver {

namespace {

std::string utcNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    char out[40];
    std::snprintf(out, sizeof out, "%s.%03dZ", buf, static_cast<int>(ms));
    return out;
}

constexpr const char *kSchema = R"sql(
CREATE TABLE IF NOT EXISTS learners (
    id           INTEGER PRIMARY KEY AUTOINCREMENT,
    identity_key TEXT NOT NULL UNIQUE,
    language     TEXT NOT NULL,
    name         TEXT NOT NULL,
    native       TEXT NOT NULL,
    xp           INTEGER NOT NULL,
    streak       INTEGER NOT NULL,
    crowns       INTEGER NOT NULL,
    profile      TEXT NOT NULL,
    created      TEXT NOT NULL,
    updated      TEXT NOT NULL
);
CREATE INDEX IF NOT EXISTS learners_rank ON learners (language, xp DESC, id);
CREATE TABLE IF NOT EXISTS reports (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    kind      TEXT NOT NULL,
    player_id INTEGER NOT NULL,
    word_id   INTEGER NOT NULL,
    text      TEXT NOT NULL,
    language  TEXT NOT NULL,
    created   TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS feedback (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    player_id INTEGER NOT NULL,
    email     TEXT NOT NULL,
    message   TEXT NOT NULL,
    day       TEXT NOT NULL,
    language  TEXT NOT NULL,
    created   TEXT NOT NULL
);
)sql";

}  // namespace

// A prepared statement; values are only ever bound, never spliced into the SQL text.
class SqliteLearnerStore::Statement {
public:
    Statement(sqlite3 *db, const char *sql) : db_(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw StoreError(std::string("prepare: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int i, const std::string &v)
    {
        check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement &bind(int i, std::int64_t v)
    {
        check(sqlite3_bind_int64(stmt_, i, v));
        return *this;
    }
    // True while a row is available.
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw StoreError(std::string("step: ") + sqlite3_errmsg(db_));
    }
    std::int64_t integer(int col) { return sqlite3_column_int64(stmt_, col); }
    std::string text(int col)
    {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, col));
        return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(stmt_, col))) : std::string();
    }

private:
    void check(int rc)
    {
        if (rc != SQLITE_OK)
            throw StoreError(std::string("bind: ") + sqlite3_errmsg(db_));
    }
    sqlite3 *db_;
    sqlite3_stmt *stmt_ = nullptr;
};

// BEGIN IMMEDIATE ... COMMIT; rolls back when left without commit().
class SqliteLearnerStore::Transaction {
public:
    explicit Transaction(SqliteLearnerStore &s) : store_(s) { store_.exec("BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (!done_)
            sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void commit()
    {
        store_.exec("COMMIT");
        done_ = true;
    }

private:
    SqliteLearnerStore &store_;
    bool done_ = false;
};

SqliteLearnerStore::SqliteLearnerStore(const std::filesystem::path &file)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        std::string msg = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw StoreError("open " + file.string() + ": " + msg);
    }
    sqlite3_busy_timeout(db_, 5000);
    try {
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        exec("PRAGMA foreign_keys=ON");
        exec(kSchema);
    } catch (...) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

SqliteLearnerStore::~SqliteLearnerStore()
{
    sqlite3_close(db_);
}

void SqliteLearnerStore::exec(const char *sql)
{
    char *err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw StoreError(msg);
    }
}

std::int64_t SqliteLearnerStore::registerLearner(const ProfileCopy &c)
{
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    {
        Statement find(db_, "SELECT id FROM learners WHERE identity_key = ?1");
        find.bind(1, c.identityKey);
        if (find.step()) {
            const auto id = find.integer(0);
            return id;  // known identity: same learner, nothing changes
        }
    }
    const std::string now = utcNow();
    Statement ins(db_,
                  "INSERT INTO learners (identity_key, language, name, native, xp, streak, crowns, profile,"
                  " created, updated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9)");
    ins.bind(1, c.identityKey).bind(2, c.language).bind(3, c.name).bind(4, c.native);
    ins.bind(5, c.xp).bind(6, c.streak).bind(7, c.crowns).bind(8, c.profileJson).bind(9, now);
    ins.step();
    const auto id = sqlite3_last_insert_rowid(db_);
    tx.commit();
    return id;
}

SaveResult SqliteLearnerStore::saveProfile(std::int64_t id, const ProfileCopy &c)
{
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement up(db_,
                 "UPDATE learners SET language = ?3, name = ?4, native = ?5, xp = ?6, streak = ?7, crowns = ?8,"
                 " profile = ?9, updated = ?10 WHERE id = ?1 AND identity_key = ?2");
    up.bind(1, id).bind(2, c.identityKey).bind(3, c.language).bind(4, c.name).bind(5, c.native);
    up.bind(6, c.xp).bind(7, c.streak).bind(8, c.crowns).bind(9, c.profileJson).bind(10, utcNow());
    up.step();
    if (sqlite3_changes(db_) != 1)
        return SaveResult::Forbidden;
    tx.commit();
    return SaveResult::Saved;
}

std::vector<LeaderRow> SqliteLearnerStore::leaderboard(const std::string &language, int limit)
{
    std::lock_guard lock(mutex_);
    Statement q(db_,
                "SELECT id, name, xp, streak, crowns FROM learners WHERE language = ?1"
                " ORDER BY xp DESC, id ASC LIMIT ?2");
    q.bind(1, language).bind(2, static_cast<std::int64_t>(limit));
    std::vector<LeaderRow> rows;
    while (q.step())
        rows.push_back({q.integer(0), q.text(1), q.integer(2), q.integer(3), q.integer(4)});
    return rows;
}

void SqliteLearnerStore::addReport(const ContentReport &r)
{
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement ins(db_,
                  "INSERT INTO reports (kind, player_id, word_id, text, language, created)"
                  " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    ins.bind(1, r.kind).bind(2, r.playerId).bind(3, r.wordId).bind(4, r.text).bind(5, r.language);
    ins.bind(6, utcNow());
    ins.step();
    tx.commit();
}

void SqliteLearnerStore::addFeedback(const FeedbackMessage &m)
{
    std::lock_guard lock(mutex_);
    Transaction tx(*this);
    Statement ins(db_,
                  "INSERT INTO feedback (player_id, email, message, day, language, created)"
                  " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    ins.bind(1, m.playerId).bind(2, m.email).bind(3, m.message).bind(4, m.day).bind(5, m.language);
    ins.bind(6, utcNow());
    ins.step();
    tx.commit();
}

std::optional<std::string> SqliteLearnerStore::profileJson(std::int64_t id)
{
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT profile FROM learners WHERE id = ?1");
    q.bind(1, id);
    if (!q.step())
        return std::nullopt;
    return q.text(0);
}

std::int64_t SqliteLearnerStore::learnerCount()
{
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT COUNT(*) FROM learners");
    q.step();
    return q.integer(0);
}

std::vector<ContentReport> SqliteLearnerStore::reports()
{
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT kind, player_id, word_id, text, language FROM reports ORDER BY id");
    std::vector<ContentReport> out;
    while (q.step())
        out.push_back({q.text(0), q.integer(1), q.integer(2), q.text(3), q.text(4)});
    return out;
}

std::vector<FeedbackMessage> SqliteLearnerStore::feedback()
{
    std::lock_guard lock(mutex_);
    Statement q(db_, "SELECT player_id, email, message, day, language FROM feedback ORDER BY id");
    std::vector<FeedbackMessage> out;
    while (q.step())
        out.push_back({q.integer(0), q.text(1), q.text(2), q.text(3), q.text(4)});
    return out;
}

}  // namespace wordserver
