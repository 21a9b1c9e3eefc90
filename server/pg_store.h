#pragma once
// LearnerStore on a PostgreSQL database: a small pool of libpq connections, each with every
// statement prepared once. Several server processes may share one database.

#include "learner_store.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace wordserver {

class PgLearnerStore final : public LearnerStore {
public:
    static constexpr int kDefaultConnections = 16;

    // Why a connection string cannot be used, empty when it can. A password has no place in it:
    // it comes from a password file (passfile=, PGPASSFILE, ~/.pgpass) or the libpq environment.
    static std::string checkConninfo(const std::string &conninfo);

    // Connects (a libpq key=value string or postgresql:// URI), creates the tables when missing;
    // throws StoreError. At most `connections` connections are open at once.
    PgLearnerStore(const std::string &conninfo, int connections = kDefaultConnections);
    ~PgLearnerStore() override;
    PgLearnerStore(const PgLearnerStore &) = delete;
    PgLearnerStore &operator=(const PgLearnerStore &) = delete;

    std::int64_t registerLearner(const ProfileCopy &copy) override;
    SaveResult saveProfile(std::int64_t id, const ProfileCopy &copy) override;
    // Whether `id` names a registered learner.
    bool hasLearner(std::int64_t id) override;
    std::vector<LeaderRow> leaderboard(const std::string &language, int limit) override;
    void addReport(const ContentReport &report) override;
    void addFeedback(const FeedbackMessage &message) override;

    // Read-back for tools and tests.
    std::optional<std::string> profileJson(std::int64_t id);
    std::int64_t learnerCount();
    std::vector<ContentReport> reports();
    std::vector<FeedbackMessage> feedback();

private:
    class Connection;
    class Lease;
    std::unique_ptr<Connection> connect();

    std::string conninfo_;
    int maxConnections_;
    int open_ = 0;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::mutex mutex_;
    std::condition_variable released_;
};

}  // namespace wordserver
