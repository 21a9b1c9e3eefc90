#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <vector>

// The repeats chart's scale: its top and the four axis labels (top / 4 .. top).
struct ChartScale {
    int top = 0;
    std::array<int, 4> levels{};
};

// The learning-speed meter.
struct LearningSpeed {
    float perDay = 0.0f; // answers a day
    int words = 0;       // "words": perDay rounded half to even
    float needleZ = 0.0f; // 140 degrees at 0, down to -140 at 600 a day and more
};

// The meter's three figures.
struct MeterFigures {
    int xp = 0;
    int totalWords = 0;    // every entry of the learner's list, removed words included
    int masteredWords = 0; // entries rated Words::masteredWordRatio (8) or more
};

// The figures of the progress screen, read from the profile; nothing is written.
namespace ProgressFigures {
inline constexpr int kEmptyChartTop = 300;
inline constexpr float kBarHeight = 530.0f;

// The smallest multiple of 100 not below max.
int RoundToHighestInt(int max);
// Top from the largest value (300 when all are 0), labels q, 2q, 3q, top with q = top / 4.
ChartScale RepeatsChartScale(const std::vector<int>& repeats);
// The bar's value text sits at fill x 530 + 20.
float BarLabelY(float fill);
std::vector<int> DailyRepeats();
std::vector<int> MonthlyRepeats();

// Answers a day since the first launch. The day count is rounded up and is at least 1, so the
// first day counts as one day and a clock set before the first launch (or a first-launch time
// that does not read) never divides by zero or gives a negative speed.
LearningSpeed Speed(int totalRepeats, const QString& firstLaunchDate, const QDateTime& now);
LearningSpeed CurrentSpeed(const QDateTime& now);
MeterFigures Meter();

// The goal row's streak line shows for a streak of 2 or more.
bool StreakShown(int streak);
} // namespace ProgressFigures
