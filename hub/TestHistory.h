#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// One bar of the progress-test history chart.
struct TestChartBar {
    QString unitKey;   // "MISC_DAY_..." or "MISC_MONTH_..."
    float topValue = 0.0f; // the best score of the row
    QString valueText; // "0.0"
    float fill = 0.0f;
    float labelY = 0.0f; // the value text sits at fill x 670 + 20
};

// The history screen of the progress test: its chart and its award.
namespace TestHistory {
inline constexpr int kChartMax = 5;
inline constexpr float kBarHeight = 670.0f;

// "monthly": one bar per row of the twelve-month window; anything else the seven-day window.
std::vector<TestChartBar> DrawChartBy(const QString& type, const QDateTime& now);
// The big award shown for the current score (ProgressTest::AwardBand); 0 leaves them as they are.
int CurrentAward();
} // namespace TestHistory
