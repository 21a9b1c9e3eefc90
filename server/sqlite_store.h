#pragma once
// LearnerStore on one SQLite file in WAL mode.

#include "learner_store.h"

#include <filesystem>
#include <mutex>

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
    std::vector<LeaderRow> leaderboard(const std::string &language, int limit) override;
    void addReport(const ContentReport &report) override;
    void addFeedback(const FeedbackMessage &message) override;

    // Read-back for tools and tests.
    std::optional<std::string> profileJson(std::int64_t id);
    std::int64_t learnerCount();
    std::vector<ContentReport> reports();
    std::vector<FeedbackMessage> feedback();

private:
    class Statement;
    class Transaction;
    void exec(const char *sql);

    sqlite3 *db_ = nullptr;
    std::mutex mutex_;
};

}  // namespace wordserver
