#pragma once
// LearnerStore on one SQLite file in WAL mode. Each concurrent caller gets a connection of its own,
// with its statements prepared once; readers run side by side, writers take turns in the process
// (which queues them without the sleeps of SQLite's busy wait).

#include "learner_store.h"

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

struct sqlite3;

namespace wordserver {

class SqliteLearnerStore final : public LearnerStore {
public:
    // Opens (and creates when missing) the database file; throws StoreError.
    explicit SqliteLearnerStore(const std::filesystem::path &file);
    ~SqliteLearnerStore() override;
    SqliteLearnerStore(const SqliteLearnerStore &) = delete;
    SqliteLearnerStore &operator=(const SqliteLearnerStore &) = delete;

    std::int64_t registerLearner(const ProfileCopy &copy) override;
    SaveResult saveProfile(std::int64_t id, const ProfileCopy &copy) override;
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
    class Statement;
    class Transaction;
    std::unique_ptr<Connection> open() const;

    std::filesystem::path file_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::mutex writeMutex_;
};

}  // namespace wordserver
