/*
 * Feeds JSON bodies to LeaderboardReply and checks both stages: Parse() turns a reply into a board
 * or into nothing, and Rows() or Row() turn its entries into display text. A bad field falls back
 * to its default alone, while a body that is not a JSON object yields no board.
 */
#include "Leaderboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Ranks run against the list order: three entries carry ranks 3, 2, 1. Code that sorted by rank or
// renumbered the rows would therefore fail the checks that use this reply.
QByteArray Reply(int entries)
{
    QJsonArray list;
    for (int k = 0; k < entries; ++k)
        list.append(QJsonObject{{"id", 1000 + k}, {"rank", entries - k}, {"name", QStringLiteral("p%1").arg(k)},
                                {"xp", 10 * k}, {"streak", k % 7}, {"crowns", k % 3}});
    return QJsonDocument(QJsonObject{{"list", list}}).toJson();
}

TEST(LeaderboardReplyTest, ListsAsSent)
{
    // The limit of 100 belongs to Rows(), not to Parse(): with 150 entries the board keeps all 150
    // and only the rows are cut.
    struct Case {
        int entries;
        size_t rows;
    } const cases[] = {{0, 0}, {1, 1}, {100, 100}, {150, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entries);
        const auto board = LeaderboardReply::Parse(Reply(c.entries));
        ASSERT_TRUE(board);
        EXPECT_EQ(board->list.size(), static_cast<size_t>(c.entries));
        const auto rows = LeaderboardReply::Rows(*board);
        ASSERT_EQ(rows.size(), c.rows);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i].name, QStringLiteral("p%1").arg(i)) << "the reply's order";
            EXPECT_EQ(rows[i].rank, QStringLiteral("%1.").arg(c.entries - static_cast<int>(i))) << "ranks as sent";
        }
    }
}

TEST(LeaderboardReplyTest, MissingKeysKeepDefaults)
{
    // The empty object still takes a place in the list, so Ann stays at index 2, and the unknown
    // key is ignored.
    const auto board = LeaderboardReply::Parse(R"({"list":[{"rank":7,"xp":12},{},{"name":"Ann","extra":1}]})");
    ASSERT_TRUE(board);
    ASSERT_EQ(board->list.size(), 3u);
    const LeaderRow first = LeaderboardReply::Row(board->list[0]);
    EXPECT_EQ(first.rank, QStringLiteral("7."));
    EXPECT_EQ(first.name, QString());
    EXPECT_EQ(first.xp, QStringLiteral("12"));
    EXPECT_EQ(first.streak, QStringLiteral("0"));
    EXPECT_EQ(first.crowns, QStringLiteral("0"));
    EXPECT_EQ(board->list[1].id, 0);
    EXPECT_EQ(board->list[2].name, QStringLiteral("Ann"));

    const auto noList = LeaderboardReply::Parse("{}");
    ASSERT_TRUE(noList);
    EXPECT_TRUE(noList->list.empty());
}

TEST(LeaderboardReplyTest, WrongTypesAndRangesKeepDefaults)
{
    // No conversion is tried: the text "3" does not become 3, nor 1.5 become 1. The streak is 2 to
    // the power of 32, too large for a 32-bit int, while the crowns value is the lowest such int
    // and is kept.
    const auto board = LeaderboardReply::Parse(
        R"({"list":[{"rank":"3","name":42,"xp":1.5,"streak":4294967296,"crowns":-2147483648}, 17]})");
    ASSERT_TRUE(board);
    ASSERT_EQ(board->list.size(), 2u);
    const Leader& l = board->list[0];
    EXPECT_EQ(l.rank, 0);
    EXPECT_EQ(l.name, QString());
    EXPECT_EQ(l.xp, 0);
    EXPECT_EQ(l.streak, 0);
    EXPECT_EQ(l.crowns, -2147483648);
    EXPECT_EQ(board->list[1].rank, 0) << "an entry that is not an object is a default row";
}

TEST(LeaderboardReplyTest, BodyThatIsNotTheExpectedJson)
{
    // An empty body, HTML, a top-level array, cut-off JSON and a bare null: none is a complete
    // JSON object, which is what Parse() requires. An object without a list, by contrast, is
    // accepted as an empty board.
    for (const char* body : {"", "<html>502</html>", "[1,2]", "{\"list\":[", "null"})
        EXPECT_FALSE(LeaderboardReply::Parse(body)) << body;
}

TEST(LeaderboardReplyTest, NamesAreKeptAsPlainText)
{
    const QString markup = QStringLiteral("<img src=\"http://127.0.0.1:1/x.png\"><b>Bob</b> &amp;");
    QJsonObject entry{{"name", markup}, {"rank", 1}};
    // Going through toJson() escapes the quotes in the markup for JSON, and parsing undoes exactly
    // that, so the name can be compared with the original string.
    const auto board = LeaderboardReply::Parse(QJsonDocument(QJsonObject{{"list", QJsonArray{entry}}}).toJson());
    ASSERT_TRUE(board);
    EXPECT_EQ(LeaderboardReply::Rows(*board).at(0).name, markup) << "neither stripped nor escaped: the text as sent";
}

} // namespace
