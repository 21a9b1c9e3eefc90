/*
 * Checks the score history: one bar for each stored row, and the award for the current score. Rows
 * run from oldest to newest, so index 6 is today and index 5 yesterday.
 */
#include "HubTest.h"
#include "TestHistory.h"

namespace {

class TestHistoryTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        PremiumTest& t = Player::profile.gameSettings.premiumTest;
        t.dailyStats.assign(7, DailyF{});
        t.monthlyStats.assign(12, MonthlyF{});
        t.dailyStats[6].highScore = 5;
        t.dailyStats[5].highScore = 2;
    }
};

TEST_F(TestHistoryTest, OneBarPerRow)
{
    EXPECT_EQ(TestHistory::DrawChartBy(QStringLiteral("monthly"), now).size(), 12u);
    const auto daily = TestHistory::DrawChartBy(QStringLiteral("daily"), now);
    ASSERT_EQ(daily.size(), 7u);
    // A word other than "monthly" gives the daily chart.
    EXPECT_EQ(TestHistory::DrawChartBy(QStringLiteral("anything"), now).size(), 7u);

    EXPECT_EQ(daily[0].unitKey, QStringLiteral("MISC_DAY_SAT")) << "tomorrow's weekday is today - 6's";
    EXPECT_EQ(daily[0].valueText, QStringLiteral("0.0"));
    EXPECT_FLOAT_EQ(daily[0].fill, 0.03f) << "a day with no test: the stub";
    // The label's place follows the fill: 0.03 x 670 + 20 = 40.1.
    EXPECT_FLOAT_EQ(daily[0].labelY, 0.03f * 670 + 20);
    // The fill is the best score over 5, here 2 / 5.
    EXPECT_FLOAT_EQ(daily[5].fill, 0.4f);
    EXPECT_FLOAT_EQ(daily[6].fill, 1.0f) << "a best of 5 fills the bar";
    EXPECT_EQ(daily[6].valueText, QStringLiteral("5.0"));
}

TEST_F(TestHistoryTest, AwardOfTheCurrentScore)
{
    // The award rounds no whole score: 3 gives 3. Only 0 is lifted to 1, and a negative score
    // gives 0.
    const std::pair<float, int> cases[] = {{0.0f, 1}, {3.0f, 3}, {5.0f, 5}, {-1.0f, 0}};
    for (const auto& [score, award] : cases) {
        Player::profile.gameSettings.premiumTest.currentScore = score;
        EXPECT_EQ(TestHistory::CurrentAward(), award) << score;
    }
}

} // namespace
