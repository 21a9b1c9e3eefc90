/*
 * Keeps learners, reports and feedback in one SQLite file in WAL mode. Reads run on the calling
 * thread, over a connection leased from a pool. Writes are queued as jobs for one writer thread,
 * which runs all that are waiting inside a single transaction and wakes each caller once the
 * outcome is known. A second thread copies the WAL back into the database file at short intervals.
 * The queue, the job states and the stop flag share writeMutex_; the idle connections have
 * poolMutex_.
 */
#include "sqlite_store.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <unordered_map>

namespace wordserver {

namespace {

// The milliseconds come from the same clock reading as the seconds, and are padded to three digits
// (42 gives ".042Z"), so the stored texts sort in time order.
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

// Runs at every start, hence IF NOT EXISTS. The UNIQUE on identity_key also provides the index for
// the lookup at registration, and learners_rank has the order of the leaderboard query, so its
// rows need no sorting.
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

// One database connection and the statements prepared on it.
class SqliteLearnerStore::Connection {
public:
    explicit Connection(const std::filesystem::path &file)
    {
        // NOMUTEX leaves out SQLite's own lock on the connection, so only one thread at a time may
        // use it. Leases ensure that for the pool; the two background threads each own theirs.
        const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
        if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            // A failed open can still leave a handle, which holds the message and must be closed
            // here, since the destructor does not run when the constructor throws.
            std::string msg = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            db = nullptr;
            throw StoreError("open " + file.string() + ": " + msg);
        }
        // A locked database is retried for up to five seconds before a call fails as busy.
        sqlite3_busy_timeout(db, 5000);
    }
    ~Connection()
    {
        // Statements go first, because sqlite3_close refuses to close a connection that still has
        // some.
        for (auto &[sql, stmt] : prepared)
            sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void exec(const char *sql)
    {
        char *err = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &err) != SQLITE_OK) {
            std::string msg = err ? err : "unknown error";
            sqlite3_free(err);
            throw StoreError(msg);
        }
    }

    // The statement for `sql` (a constant of this file), prepared on first use.
    sqlite3_stmt *statement(const char *sql)
    {
        // The key is the pointer, not the text. A buffer reused for other SQL would find the wrong
        // statement, so callers pass constants that live as long as the program.
        if (const auto it = prepared.find(sql); it != prepared.end())
            return it->second;
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK)
            throw StoreError(std::string("prepare: ") + sqlite3_errmsg(db));
        prepared.emplace(sql, stmt);
        return stmt;
    }

    sqlite3 *db = nullptr;
    std::unordered_map<const char *, sqlite3_stmt *> prepared;
};

// A connection taken from the pool for one call.
class SqliteLearnerStore::Lease {
public:
    // Takes the connection returned last, or opens one outside the lock so that other calls need
    // not wait for it. The pool has no upper bound: it grows to the largest number of leases held
    // at once.
    explicit Lease(SqliteLearnerStore &s) : store_(s)
    {
        {
            std::lock_guard lock(store_.poolMutex_);
            if (!store_.idle_.empty()) {
                conn_ = std::move(store_.idle_.back());
                store_.idle_.pop_back();
            }
        }
        if (!conn_)
            conn_ = store_.open();
    }
    // A Statement declared after the lease is destroyed before it, so the connection returns to
    // the pool with its statements reset.
    ~Lease()
    {
        std::lock_guard lock(store_.poolMutex_);
        store_.idle_.push_back(std::move(conn_));
    }
    Lease(const Lease &) = delete;
    Lease &operator=(const Lease &) = delete;
    Connection &operator*() { return *conn_; }
    Connection *operator->() { return conn_.get(); }

private:
    SqliteLearnerStore &store_;
    std::unique_ptr<Connection> conn_;
};

// A prepared statement; values are only ever bound, never spliced into the SQL text.
class SqliteLearnerStore::Statement {
public:
    // The statement underneath is shared per connection and SQL text constant, so two of these for
    // the same constant must not be alive at once on one connection.
    Statement(Connection &c, const char *sql) : db_(c.db), stmt_(c.statement(sql)) {}
    ~Statement()
    {
        // Without the reset, a query left at a row would keep its read snapshot open and hold back
        // checkpoints. Clearing the bindings drops the pointers to the caller's strings.
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    Statement &bind(int i, const std::string &v)
    {
        // SQLITE_STATIC means SQLite does not copy the text, so the string must stay alive and
        // unchanged until the statement is done. Parameters count from 1, result columns from 0.
        check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC));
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
        // The text is fetched before its length, since the fetch may convert the value and change
        // its byte count. NULL becomes an empty string.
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
    sqlite3_stmt *stmt_;
};

// Lives on the stack of the waiting caller; the queue and the batch hold only pointers to it.
struct SqliteLearnerStore::WriteJob {
    const std::function<void(Connection &)> *op = nullptr;
    std::exception_ptr error;
    bool done = false;
    std::condition_variable doneCv;  // its writer alone waits on it
};

// These settings belong to a connection, not to the file, so each new one needs them. With WAL,
// synchronous=NORMAL does not sync at every commit: a power loss may cost the latest commits but
// leaves the database consistent.
std::unique_ptr<SqliteLearnerStore::Connection> SqliteLearnerStore::open() const
{
    auto c = std::make_unique<Connection>(file_);
    c->exec("PRAGMA synchronous=NORMAL");
    c->exec("PRAGMA foreign_keys=ON");
    return c;
}

SqliteLearnerStore::SqliteLearnerStore(const std::filesystem::path &file) : file_(file)
{
    auto c = open();
    c->exec("PRAGMA journal_mode=WAL");
    c->exec(kSchema);
    // The database file itself now says WAL, for every connection opened later.
    c->exec("PRAGMA wal_checkpoint(TRUNCATE)");
    idle_.push_back(std::move(c));
    // The threads start last, when the file and tables are ready; a failure above then throws with
    // no thread left to join.
    writer_ = std::thread([this] { writeBatches(); });
    checkpointer_ = std::thread([this] { checkpoints(); });
}

// Wakes every 10 ms until the stop flag is set. The mutex is released during the checkpoint, so
// writers can go on queuing.
void SqliteLearnerStore::checkpoints()
{
    std::unique_ptr<Connection> conn;
    std::unique_lock lock(writeMutex_);
    while (!stopWake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopping_; })) {
        lock.unlock();
        try {
            if (!conn)
                conn = open();
            // PASSIVE copies what it can without waiting for readers or the writer. The result is
            // ignored because whatever remains is picked up by a later round.
            sqlite3_wal_checkpoint_v2(conn->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        } catch (const StoreError &) {
            conn.reset();  // tried again next time
        }
        lock.lock();
    }
}

// The flag is set under the mutex so that neither thread can miss it between testing it and going
// to sleep. The writer still finishes the jobs already queued before its join returns.
SqliteLearnerStore::~SqliteLearnerStore()
{
    {
        std::lock_guard lock(writeMutex_);
        stopping_ = true;
    }
    writeReady_.notify_all();
    stopWake_.notify_all();
    writer_.join();
    checkpointer_.join();
}

// Blocks until the batch holding `op` has been committed or has failed. `op` runs on the writer
// thread, yet it may capture the caller's locals by reference, because the caller stays here until
// then. An error is thrown again in the caller.
void SqliteLearnerStore::write(const std::function<void(Connection &)> &op)
{
    WriteJob job;
    job.op = &op;
    std::unique_lock lock(writeMutex_);
    pending_.push_back(&job);
    writeReady_.notify_one();
    job.doneCv.wait(lock, [&] { return job.done; });
    if (job.error)
        std::rethrow_exception(job.error);
}

// While one batch commits, new jobs gather in pending_, and the next round takes them all: 50
// calls arriving during a commit share the following one instead of needing 50.
void SqliteLearnerStore::writeBatches()
{
    std::unique_ptr<Connection> conn;
    std::vector<WriteJob *> batch;
    for (;;) {
        {
            std::unique_lock lock(writeMutex_);
            writeReady_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
            // Only an empty queue ends the thread, so a stop request does not drop waiting jobs.
            if (pending_.empty())
                return;
            batch.swap(pending_);
        }
        try {
            if (!conn) {
                conn = open();
                // Checkpoints are the other thread's; this one takes over only if that falls far behind.
                conn->exec("PRAGMA wal_autocheckpoint=20000");
            }
            // IMMEDIATE takes the write lock at the start, so waiting for another writer happens
            // here and not halfway through the batch.
            conn->exec("BEGIN IMMEDIATE");
            for (WriteJob *job : batch) {
                // A savepoint around each job lets one fail and be undone alone while the rest of
                // the batch still commits.
                conn->exec("SAVEPOINT one_write");
                try {
                    (*job->op)(*conn);
                    conn->exec("RELEASE one_write");
                } catch (...) {
                    job->error = std::current_exception();
                    // ROLLBACK TO undoes the job but leaves the savepoint in place, so it is
                    // released as well. The plain call does not throw, which would abandon the
                    // remaining jobs.
                    sqlite3_exec(conn->db, "ROLLBACK TO one_write; RELEASE one_write", nullptr, nullptr, nullptr);
                }
            }
            conn->exec("COMMIT");
        } catch (...) {
            // Nothing of this batch landed.
            const auto error = std::current_exception();
            // The result is ignored, as there is no transaction to roll back when BEGIN itself
            // failed.
            if (conn)
                sqlite3_exec(conn->db, "ROLLBACK", nullptr, nullptr, nullptr);
            // Jobs that had succeeded fail too, since their changes are gone; one with an error of
            // its own keeps it.
            for (WriteJob *job : batch)
                if (!job->error)
                    job->error = error;
        }
        {
            // Notifying under the mutex matters: once `done` is visible and the mutex is free, the
            // caller may return and destroy the job along with its condition variable.
            std::lock_guard lock(writeMutex_);
            for (WriteJob *job : batch) {
                job->done = true;
                job->doneCv.notify_one();
            }
        }
        batch.clear();
    }
}

namespace {
constexpr const char *kFindIdentity = "SELECT id FROM learners WHERE identity_key = ?1";
// ?9 appears twice, so a new row has equal created and updated times.
constexpr const char *kInsertLearner =
    "INSERT INTO learners (identity_key, language, name, native, xp, streak, crowns, profile,"
    " created, updated) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?9)";
// An unknown id and a wrong identity both match no row, and the caller cannot tell them apart.
constexpr const char *kUpdateLearner =
    "UPDATE learners SET language = ?3, name = ?4, native = ?5, xp = ?6, streak = ?7, crowns = ?8,"
    " profile = ?9, updated = ?10 WHERE id = ?1 AND identity_key = ?2";
constexpr const char *kHasLearner = "SELECT 1 FROM learners WHERE id = ?1";
constexpr const char *kLeaders =
    "SELECT id, name, xp, streak, crowns FROM learners WHERE language = ?1 ORDER BY xp DESC, id ASC LIMIT ?2";
constexpr const char *kInsertReport =
    "INSERT INTO reports (kind, player_id, word_id, text, language, created) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char *kInsertFeedback =
    "INSERT INTO feedback (player_id, email, message, day, language, created) VALUES (?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char *kProfile = "SELECT profile FROM learners WHERE id = ?1";
constexpr const char *kCount = "SELECT COUNT(*) FROM learners";
constexpr const char *kReports = "SELECT kind, player_id, word_id, text, language FROM reports ORDER BY id";
constexpr const char *kFeedback = "SELECT player_id, email, message, day, language FROM feedback ORDER BY id";
}  // namespace

// Lookup and insert form one job on the single writer, so two registrations of the same identity
// cannot both miss the row: the second finds the id of the first.
std::int64_t SqliteLearnerStore::registerLearner(const ProfileCopy &c)
{
    const std::string now = utcNow();
    std::int64_t id = 0;
    write([&](Connection &conn) {
        {
            Statement find(conn, kFindIdentity);
            find.bind(1, c.identityKey);
            if (find.step()) {
                id = find.integer(0);  // known identity: same learner, nothing changes
                return;
            }
        }
        Statement ins(conn, kInsertLearner);
        ins.bind(1, c.identityKey).bind(2, c.language).bind(3, c.name).bind(4, c.native);
        ins.bind(5, c.xp).bind(6, c.streak).bind(7, c.crowns).bind(8, c.profileJson).bind(9, now);
        ins.step();
        // Read right after the insert, before a later job in the batch adds a row on the same
        // connection.
        id = sqlite3_last_insert_rowid(conn.db);
    });
    return id;
}

SaveResult SqliteLearnerStore::saveProfile(std::int64_t id, const ProfileCopy &c)
{
    const std::string now = utcNow();
    SaveResult result = SaveResult::Forbidden;
    write([&](Connection &conn) {
        Statement up(conn, kUpdateLearner);
        up.bind(1, id).bind(2, c.identityKey).bind(3, c.language).bind(4, c.name).bind(5, c.native);
        up.bind(6, c.xp).bind(7, c.streak).bind(8, c.crowns).bind(9, c.profileJson).bind(10, now);
        up.step();
        // SQLite counts the rows matched, even when the new values equal the old, so saving an
        // identical copy still answers Saved. If the commit fails later, write() throws and this
        // result is never returned.
        if (sqlite3_changes(conn.db) == 1)
            result = SaveResult::Saved;
    });
    return result;
}

// Like the other reads, this skips the write queue. WAL lets it run beside the writer, and it sees
// what was committed when it starts, including any write whose call has already returned.
bool SqliteLearnerStore::hasLearner(std::int64_t id)
{
    Lease conn(*this);
    Statement q(*conn, kHasLearner);
    q.bind(1, id);
    return q.step();
}

std::vector<LeaderRow> SqliteLearnerStore::leaderboard(const std::string &language, int limit)
{
    Lease conn(*this);
    Statement q(*conn, kLeaders);
    // SQLite takes a negative LIMIT as no limit; zero gives an empty list.
    q.bind(1, language).bind(2, static_cast<std::int64_t>(limit));
    std::vector<LeaderRow> rows;
    while (q.step())
        rows.push_back({q.integer(0), q.text(1), q.integer(2), q.integer(3), q.integer(4)});
    return rows;
}

void SqliteLearnerStore::addReport(const ContentReport &r)
{
    const std::string now = utcNow();
    write([&](Connection &conn) {
        Statement ins(conn, kInsertReport);
        ins.bind(1, r.kind).bind(2, r.playerId).bind(3, r.wordId).bind(4, r.text).bind(5, r.language);
        ins.bind(6, now);
        ins.step();
    });
}

// The sender's `day` is stored as given, next to the server's own time, which is taken before the
// job is queued.
void SqliteLearnerStore::addFeedback(const FeedbackMessage &m)
{
    const std::string now = utcNow();
    write([&](Connection &conn) {
        Statement ins(conn, kInsertFeedback);
        ins.bind(1, m.playerId).bind(2, m.email).bind(3, m.message).bind(4, m.day).bind(5, m.language);
        ins.bind(6, now);
        ins.step();
    });
}

std::optional<std::string> SqliteLearnerStore::profileJson(std::int64_t id)
{
    Lease conn(*this);
    Statement q(*conn, kProfile);
    q.bind(1, id);
    // No value means an unknown id, as opposed to a stored but empty profile.
    if (!q.step())
        return std::nullopt;
    return q.text(0);
}

std::int64_t SqliteLearnerStore::learnerCount()
{
    Lease conn(*this);
    Statement q(*conn, kCount);
    // COUNT(*) yields one row even for an empty table, so the answer needs no test.
    q.step();
    return q.integer(0);
}

std::vector<ContentReport> SqliteLearnerStore::reports()
{
    Lease conn(*this);
    Statement q(*conn, kReports);
    std::vector<ContentReport> out;
    // Fields are filled by position, so the column order in kReports must follow the member order
    // of ContentReport; feedback() depends on kFeedback in the same way.
    while (q.step())
        out.push_back({q.text(0), q.integer(1), q.integer(2), q.text(3), q.text(4)});
    return out;
}

std::vector<FeedbackMessage> SqliteLearnerStore::feedback()
{
    Lease conn(*this);
    Statement q(*conn, kFeedback);
    std::vector<FeedbackMessage> out;
    while (q.step())
        out.push_back({q.integer(0), q.text(1), q.text(2), q.text(3), q.text(4)});
    return out;
}

}  // namespace wordserver
