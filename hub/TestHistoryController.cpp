/*
 * Fills the history screen from the profile each time it is shown. OnShow draws the score and
 * award through ShowTrophy, then asks the chart for its daily view; the chart's Draw copies the
 * bars computed by TestHistory into freshly added bar controllers. Close only hides the screen.
 */
#include "TestHistoryController.h"

#include "Player.h"
#include "ProgressTest.h"
#include "TestHistory.h"
#include "Utility.h"
#include "Words.h"

void TestChartController::Draw(bool monthly)
{
    const QString type = monthly ? QStringLiteral("monthly") : QStringLiteral("daily");
    for (const TestChartBar& row : TestHistory::DrawChartBy(type, Words::Now())) {
        ChartUnitController* bar = AddBar();
        bar->unitName = row.unitKey;
        bar->repeatsTxt = row.valueText;
        bar->fill = row.fill;
        bar->labelY = row.labelY;
    }
}

PremiumTestHistoryController::PremiumTestHistoryController(QObject* parent)
    : ScreenController(parent), m_chart(new TestChartController(this))
{
}

void PremiumTestHistoryController::OnShow()
{
    Ui::Tap();
    Ui::SwitchDesign();
    emit scrollToTop();
    ShowTrophy();
    BringToFront();
    Utility::EnableSlowNavigation(this, 1, 0.3f, 0.75f, 0.01f);
    m_chart->DrawChartBy(QStringLiteral("daily"));
}

void PremiumTestHistoryController::ShowTrophy()
{
    const float score = Player::profile.gameSettings.premiumTest.currentScore;
    m_points = ProgressTest::ScoreText(score);
    // Band 0 keeps the award set earlier, so m_award is 0 only until the first band is reached.
    if (const int band = TestHistory::CurrentAward())
        m_award = band;
    emit drawn();
}

void PremiumTestHistoryController::Close()
{
    Ui::Tap();
    Hide();
}
