/*
 * Turns the body of a leaderboard reply into records, and records into the texts of the rows.
 * Parse is strict about the outer object but lenient inside it, so one bad field costs only that
 * field. Row and Rows only format, and keep the order they are given.
 */
#include "Leaderboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
void readInt(const QJsonObject& o, const char* key, int& field)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return;
    const double d = v.toDouble();
    // JSON numbers arrive as doubles: 3.0 is taken as 3, while 2.5 and 3000000000 leave the field
    // alone. The range is checked before the cast, which is undefined for values an int cannot
    // hold.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        return;
    field = static_cast<int>(d);
}
} // namespace

namespace LeaderboardReply {

std::optional<Leaderboard> Parse(const QByteArray& body)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    Leaderboard board;
    const QJsonValue list = doc.object().value(QLatin1String("list"));
    // {} is a valid, empty leaderboard; only a body such as [] or broken text gives no result.
    if (!list.isArray())
        return board;
    for (const QJsonValue& entry : list.toArray()) {
        // An entry that is not an object becomes an empty one, so it still takes a place, with
        // default values.
        const QJsonObject o = entry.toObject();
        Leader leader;
        readInt(o, "id", leader.id);
        readInt(o, "rank", leader.rank);
        readInt(o, "xp", leader.xp);
        readInt(o, "streak", leader.streak);
        readInt(o, "crowns", leader.crowns);
        const QJsonValue name = o.value(QLatin1String("name"));
        if (name.isString())
            leader.name = name.toString();
        board.list.push_back(leader);
    }
    return board;
}

LeaderRow Row(const Leader& leader)
{
    return {QString::number(leader.rank) + QLatin1Char('.'), leader.name, QString::number(leader.streak),
            QString::number(leader.crowns), QString::number(leader.xp)};
}

std::vector<LeaderRow> Rows(const Leaderboard& leaderboard)
{
    std::vector<LeaderRow> rows;
    const size_t n = std::min<size_t>(leaderboard.list.size(), kMaxRows);
    for (size_t i = 0; i < n; ++i)
        rows.push_back(Row(leaderboard.list[i]));
    return rows;
}

} // namespace LeaderboardReply
