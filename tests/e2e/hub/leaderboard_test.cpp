#include "Leaderboard.h"
#include "server_harness.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testing_server;

namespace {

class LeaderboardServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server_ = std::make_unique<ServerProcess>(std::vector<std::string>{
            "--data", (tmp_.path() / "data").string(), "--media", (tmp_.path() / "media").string()});
        ASSERT_TRUE(server_->running()) << server_->stderrText();
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        client_->set_url_encode(false);
    }

    void Register(const std::string& email, const std::string& name, int xp)
    {
        auto r = client_->Post("/edu/words.php", formBody("shortRegister", profile(0, email, name, xp)),
                               "application/x-www-form-urlencoded");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->status, 200) << r->body;
    }

    std::optional<Leaderboard> Download(const std::string& language)
    {
        auto r = client_->Get(("/edu/words.php?op=leaderlist&language=" + language).c_str());
        EXPECT_TRUE(r);
        if (!r)
            return std::nullopt;
        EXPECT_EQ(r->status, 200);
        return LeaderboardReply::Parse(QByteArray::fromStdString(r->body));
    }

    TempDir tmp_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(LeaderboardServerTest, RowsFromTheServersReply)
{
    const std::string markup = "<img src=\"http://127.0.0.1:1/x.png\">Eve";
    Register("identity-ann", "Ann", 300);
    Register("identity-eve", markup, 200);
    Register("identity-bob", "Bob", 100);

    const auto board = Download("en");
    ASSERT_TRUE(board);
    const auto rows = LeaderboardReply::Rows(*board);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, QStringLiteral("Ann"));
    EXPECT_EQ(rows[0].rank, QStringLiteral("1."));
    EXPECT_EQ(rows[0].xp, QStringLiteral("300"));
    EXPECT_EQ(rows[1].name, QString::fromStdString(markup)) << "a name with markup stays its text";
    EXPECT_EQ(rows[2].rank, QStringLiteral("3."));

    const auto empty = Download("fr");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(LeaderboardReply::Rows(*empty).empty()) << "an empty list: no rows";
}

} // namespace
