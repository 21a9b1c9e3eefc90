#pragma once
// Storage behind the word server. One call is one transaction: it either lands whole or not at all.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wordserver {

// What the server keeps of one profile copy, taken apart from the profile JSON.
struct ProfileCopy {
    std::string identityKey;   // keyed hash of the learner's identity, never the identity itself
    std::string language;      // learning language of the request
    std::string name;
    std::string native;
    std::int64_t xp = 0;
    std::int64_t streak = 0;
    std::int64_t crowns = 0;
    std::string profileJson;   // the copy as stored
};

struct LeaderRow {
    std::int64_t id = 0;
    std::string name;
    std::int64_t xp = 0;
    std::int64_t streak = 0;
    std::int64_t crowns = 0;
};

struct ContentReport {
    std::string kind;          // audio, image, translation or other
    std::int64_t playerId = 0;
    std::int64_t wordId = 0;
    std::string text;          // the free text of an "other" report, else empty
    std::string language;
};

struct FeedbackMessage {
    std::int64_t playerId = 0;
    std::string email;         // reply address as typed
    std::string message;
    std::string day;           // the sender's date as sent
    std::string language;
};

enum class SaveResult { Saved, Forbidden };

// A failure of the storage itself (disk, locking); the request answers 500 and nothing is kept.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LearnerStore {
public:
    virtual ~LearnerStore() = default;

    // Registers a learner, or finds the one with the same identity; answers the server id.
    virtual std::int64_t registerLearner(const ProfileCopy &copy) = 0;
    // Replaces the stored copy of learner `id` when its identity matches.
    virtual SaveResult saveProfile(std::int64_t id, const ProfileCopy &copy) = 0;
    // Whether `id` names a registered learner.
    virtual bool hasLearner(std::int64_t id) = 0;
    // Learners of a language by xp, highest first; ties by registration order.
    virtual std::vector<LeaderRow> leaderboard(const std::string &language, int limit) = 0;
    virtual void addReport(const ContentReport &report) = 0;
    virtual void addFeedback(const FeedbackMessage &message) = 0;
};

}  // namespace wordserver
