/*
 * Turns the learner's profile into numbers the progress screen can draw. The chart path copies the
 * stored repeats into plain vectors, then picks a rounded top and four labels from them. The meter
 * path divides total answers by elapsed days and maps the result to a needle angle.
 */
#include "ProgressFigures.h"

#include "Player.h"
#include "Rounding.h"
#include "TimeFormat.h"
#include "Words.h"

#include <algorithm>
#include <cmath>

namespace ProgressFigures {

int RoundToHighestInt(int max)
{
    // Rounds to the nearest hundred, then steps up if that fell short: 149 gives 100 and then 200,
    // while 150 gives 200 at once.
    int top = ((max + 50) / 100) * 100;
    if (top < max)
        top += 100;
    return top;
}

ChartScale RepeatsChartScale(const std::vector<int>& repeats)
{
    // The empty check comes first because max_element would return end(), which must not be
    // dereferenced.
    const int largest = repeats.empty() ? 0 : std::max(0, *std::max_element(repeats.begin(), repeats.end()));
    ChartScale scale;
    scale.top = RoundToHighestInt(largest);
    if (scale.top == 0)
        scale.top = kEmptyChartTop;
    const int q = scale.top / 4;
    scale.levels = {q, 2 * q, 3 * q, scale.top};
    return scale;
}

float BarLabelY(float fill) { return fill * kBarHeight + 20.0f; }

std::vector<int> DailyRepeats()
{
    std::vector<int> out;
    for (const Daily& d : Player::profile.userStats.dailyStats)
        out.push_back(d.repeats);
    return out;
}

std::vector<int> MonthlyRepeats()
{
    std::vector<int> out;
    for (const Monthly& m : Player::profile.userStats.monthlyStats)
        out.push_back(m.repeats);
    return out;
}

LearningSpeed Speed(int totalRepeats, const QString& firstLaunchDate, const QDateTime& now)
{
    double days = 1.0;
    // 25 hours after the first launch counts as 2 days, so 90 answers read as 45 a day.
    if (const auto first = TimeFormat::ParseDateTime(firstLaunchDate))
        days = std::max(1.0, std::ceil(first->msecsTo(now) / 86400000.0));
    LearningSpeed s;
    s.perDay = static_cast<float>(totalRepeats) / static_cast<float>(days);
    s.words = RoundHalfToEven(s.perDay);
    // The slope is 280 degrees over 600 answers, so 300 a day puts the needle at 0.
    s.needleZ = s.perDay < 600.0f ? 140.0f - 0.46666667f * s.perDay : -140.0f;
    return s;
}

LearningSpeed CurrentSpeed(const QDateTime& now)
{
    return Speed(Player::profile.totalRepeats, Player::GetGameFirstLaunchDate(), now);
}

MeterFigures Meter()
{
    const auto& words = Player::profile.userWords.list;
    MeterFigures m;
    m.xp = Player::profile.xp;
    m.totalWords = static_cast<int>(words.size());
    m.masteredWords = static_cast<int>(std::count_if(words.begin(), words.end(), [](const LessonWord& w) {
        return w.r >= Words::masteredWordRatio;
    }));
    return m;
}

bool StreakShown(int streak) { return streak > 1; }

} // namespace ProgressFigures
