#pragma once
// The requests of "/words.php", free of any HTTP library: a form or query in, a status and body out.

#include "learner_store.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace wordserver {

struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
};

using Form = std::map<std::string, std::string>;

// Decodes "k=v&k2=v2" (percent escapes, '+' as space). Fails on a pair without '=', a bad escape,
// an empty or repeated key, or text that is not UTF-8.
std::optional<Form> parseForm(std::string_view text);

// Keyed SHA-256 of an identity, as lowercase hex; a plain SHA-256 when the key is empty.
std::string identityKey(std::string_view identity, std::string_view secret);

// The learning and native language codes of the app.
bool isAppLanguage(std::string_view code);

class WordService {
public:
    static constexpr int kLeaderboardSize = 100;
    static constexpr std::size_t kMaxNameLength = 64;  // characters
    static constexpr int kMaxJsonDepth = 32;
    using LogFn = std::function<void(const std::string &)>;
    using WordExistsFn = std::function<bool(std::int64_t wordId)>;

    // `secret` keys the identity hash (a setting; may be empty). `log` takes storage errors, and
    // one line per stored request when `logRequests` is set. `wordExists` tells the word ids a
    // report may name (unset: any id that is not negative).
    WordService(LearnerStore &store, std::string secret, LogFn log = {}, WordExistsFn wordExists = {},
                bool logRequests = false);

    // POST body: op=shortRegister|saveProfile, language, data.
    Reply post(std::string_view body);
    // GET query: op=leaderlist, or report=<kind>.
    Reply get(std::string_view query);

private:
    Reply registerLearner(const Form &form);
    Reply saveProfile(const Form &form);
    Reply leaderboard(const Form &form);
    Reply report(const Form &form);
    void log(const std::string &line) const;

    void trace(const std::string &line) const;

    LearnerStore &store_;
    std::string secret_;
    LogFn log_;
    WordExistsFn wordExists_;
    bool logRequests_;
};

}  // namespace wordserver
