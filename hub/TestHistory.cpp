/*
 * Turns the progress-test scores kept in the profile into chart bars. DrawChartBy picks the
 * monthly or daily rows, and bar() derives the text, fill and label position of each from its high
 * score. CurrentAward maps the current score to its award band.
 */
#include "TestHistory.h"

#include "ChartLabels.h"
#include "Player.h"
#include "ProgressTest.h"

namespace {
TestChartBar bar(QString unitKey, float topValue)
{
    TestChartBar b;
    b.unitKey = std::move(unitKey);
    b.topValue = topValue;
    b.valueText = ProgressTest::ScoreText(topValue);
    b.fill = ChartLabels::BarFill(topValue, TestHistory::kChartMax);
    // The label follows the bar's end at a fixed distance: a fill of 0.5 gives 0.5 x 670 + 20 =
    // 355.
    b.labelY = b.fill * TestHistory::kBarHeight + 20.0f;
    return b;
}
} // namespace

namespace TestHistory {

std::vector<TestChartBar> DrawChartBy(const QString& type, const QDateTime& now)
{
    const PremiumTest& test = Player::profile.gameSettings.premiumTest;
    std::vector<TestChartBar> bars;
    if (type == QLatin1String("monthly")) {
        for (size_t i = 0; i < test.monthlyStats.size(); ++i)
            bars.push_back(bar(ChartLabels::MonthUnitKey(now, static_cast<int>(i)), test.monthlyStats[i].highScore));
    } else {
        for (size_t i = 0; i < test.dailyStats.size(); ++i)
            bars.push_back(bar(ChartLabels::DayUnitKey(now, static_cast<int>(i)), test.dailyStats[i].highScore));
    }
    return bars;
}

int CurrentAward() { return ProgressTest::AwardBand(Player::profile.gameSettings.premiumTest.currentScore); }

} // namespace TestHistory
