#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// One learner of the word server's ranking. The name is the learner's own text: it is shown as
// plain text, never read as markup.
struct Leader {
    int id = 0;
    int rank = 0;
    QString name;
    int xp = 0;
    int streak = 0;
    int crowns = 0;
};

struct Leaderboard {
    std::vector<Leader> list;
};

// What one row shows.
struct LeaderRow {
    QString rank; // as sent, followed by "."
    QString name;
    QString streak;
    QString crowns;
    QString xp;
};

// The leaderboard reply: {"list": [{"id", "rank", "name", "xp", "streak", "crowns"}, ...]}.
namespace LeaderboardReply {
inline constexpr int kMaxRows = 100;
// None when the body is not a JSON object. A missing key, or a value of another type or out of
// the 32-bit range, keeps the record's default (0, no name, an empty list); other keys are ignored.
std::optional<Leaderboard> Parse(const QByteArray& body);
// The first 100 entries in the reply's order.
std::vector<LeaderRow> Rows(const Leaderboard& leaderboard);
LeaderRow Row(const Leader& leader);
} // namespace LeaderboardReply
