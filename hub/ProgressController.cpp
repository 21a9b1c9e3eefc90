/*
 * Builds the progress page from the profile: the repeats chart, the daily goal list and the speed
 * meter. The page owns one controller for each and redraws all three in OnShow, so the figures are
 * fresh at every visit. Chart and goal list throw away their old row objects, make new ones and
 * then emit drawn, which tells the QML that the set is complete. Tab changes go through the
 * footer's panel switch.
 */
#include "ProgressController.h"

#include "ChartLabels.h"
#include "FooterController.h"
#include "Player.h"
#include "ProgressFigures.h"
#include "Utility.h"
#include "Words.h"

void BarChartController::SwitchChart(const QString& type)
{
    Ui::Tap();
    DrawChartBy(type);
}

void BarChartController::DrawChartBy(const QString& type)
{
    // Any type other than "monthly" draws the daily chart, and m_type takes the name really drawn
    // rather than the one passed in.
    const bool monthly = type == QLatin1String("monthly");
    m_type = monthly ? QStringLiteral("monthly") : QStringLiteral("daily");
    Ui::DeleteLater(m_bars);
    // Emptied before Draw, which only appends; otherwise each redraw would add its bars behind the
    // old ones.
    m_bars.clear();
    Draw(monthly);
    emit drawn();
}

ChartUnitController* BarChartController::AddBar()
{
    // The chart is the bar's parent, so Qt deletes bars still held when the chart goes. The bar is
    // listed before its values are set; drawn comes after the whole set is filled.
    auto* bar = new ChartUnitController(this);
    m_bars.append(bar);
    return bar;
}

void ChartController::Draw(bool monthly)
{
    const std::vector<int> repeats = monthly ? ProgressFigures::MonthlyRepeats() : ProgressFigures::DailyRepeats();
    const ChartScale scale = ProgressFigures::RepeatsChartScale(repeats);
    m_levels.clear();
    for (int level : scale.levels)
        m_levels.append(QString::number(level));
    // Read once for the whole chart, so all labels count from the same moment even if midnight
    // passes during the loop.
    const QDateTime now = Words::Now();
    for (size_t i = 0; i < repeats.size(); ++i) {
        ChartUnitController* bar = AddBar();
        const int row = static_cast<int>(i);
        // The row index picks both the count and its label, so the repeats must come in the order
        // in which ChartLabels counts its days or months.
        bar->unitName = monthly ? ChartLabels::MonthUnitKey(now, row) : ChartLabels::DayUnitKey(now, row);
        bar->repeatsTxt = QString::number(repeats[i]);
        // The fill is measured against the top of the scale drawn beside the bars, and the label
        // height follows from the fill, so the fill has to be set first.
        bar->fill = ChartLabels::BarFill(repeats[i], scale.top);
        bar->labelY = ProgressFigures::BarLabelY(static_cast<float>(bar->fill));
    }
}

void DailyGoalListController::DrawDailyGoalList()
{
    Ui::DeleteLater(m_goals);
    m_goals.clear();
    const QDateTime now = Words::Now();
    const auto& rows = Player::profile.userStats.goalStats;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* goal = new DailyGoalController(this);
        goal->isGoalDone = rows[i].isGoalDone;
        // The label comes from the row's place in goalStats, not from a date in the row, so a
        // reordered list would put goals under the wrong days.
        goal->dayName = ChartLabels::DayUnitKey(now, static_cast<int>(i));
        m_goals.append(goal);
    }
    if (ProgressFigures::StreakShown(Player::profile.streak)) {
        m_streakShown = true;
        m_streakAmount = Player::profile.streak;
    }
    emit drawn();
}

void MeterController::Draw()
{
    const LearningSpeed speed = ProgressFigures::CurrentSpeed(Words::Now());
    const MeterFigures figures = ProgressFigures::Meter();
    m_speed = speed.words;
    m_needle = speed.needleZ;
    m_xp = figures.xp;
    m_total = figures.totalWords;
    m_mastered = figures.masteredWords;
    emit drawn();
    // Sent after drawn, when the figures and the needle value are already in place.
    emit needleTurn(m_needle);
}

// The three parts have the page as parent and are deleted with it; being made here, they exist
// before the first OnShow uses them.
ProgressController::ProgressController(QObject* parent)
    : ScreenController(parent), m_chart(new ChartController(this)), m_meter(new MeterController(this)),
      m_goals(new DailyGoalListController(this))
{
}

void ProgressController::OnShow()
{
    SwitchDesign();
    emit scrollToTop();
    Utility::EnableSlowNavigation(this, 1, 0.3f, 0.75f, 0.01f);
    m_meter->Draw();
    m_chart->DrawChartBy(QStringLiteral("daily"));
    m_goals->DrawDailyGoalList();
}

// An unknown tab name ends like a panel that was never set: the target stays null and only the tap
// sounds. "Progress" passes this page as both source and target of the switch.
void ProgressController::OpenTab(const QString& tabName)
{
    ScreenController* target = nullptr;
    if (tabName == QLatin1String("Home"))
        target = homeScene;
    else if (tabName == QLatin1String("Exercises"))
        target = exercisesScene;
    else if (tabName == QLatin1String("Dictionaries"))
        target = dictionariesScene;
    else if (tabName == QLatin1String("Progress"))
        target = this;
    else if (tabName == QLatin1String("Shop"))
        target = shopScene;
    if (!target) { // a panel not placed: this one stays
        Ui::Tap();
        return;
    }
    FooterController::SwitchPanel(this, target);
}

void ProgressController::ShowTestHistory()
{
    if (!premiumTestHistory)
        return;
    // The history is brought to the front while this page stays shown, since nothing here hides
    // it.
    premiumTestHistory->BringToFront();
    premiumTestHistory->Show();
}
