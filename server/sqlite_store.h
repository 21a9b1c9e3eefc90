#pragma once
// LearnerStore on one SQLite file in WAL mode. Each concurrent reader gets a connection of its own,
// with its statements prepared once, and readers run side by side. Writes go to one writer thread,
// which commits whatever has queued up meanwhile in one transaction, each write inside a savepoint
// of its own so that it still lands whole or not at all: writers wait in the order they came, and a
// commit serves many of them. A thread of its own copies the WAL back into the database, so that
// no commit waits for that.

#include "learner_store.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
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
    struct WriteJob;
    std::unique_ptr<Connection> open() const;
    // Runs `op` on the writer's connection as one all-or-nothing step of the next batch of writes,
    // and rethrows its failure.
    void write(const std::function<void(Connection &)> &op);
    void writeBatches();
    void checkpoints();

    std::filesystem::path file_;
    std::mutex poolMutex_;
    std::vector<std::unique_ptr<Connection>> idle_;
    std::mutex writeMutex_;
    std::condition_variable writeReady_;
    std::vector<WriteJob *> pending_;
    bool stopping_ = false;
    std::condition_variable stopWake_;
    std::thread writer_, checkpointer_;
};

}  // namespace wordserver
