/*
 * Builds the dated state of a new learner and holds the record methods that need logic. Dates come
 * from Words::Now(), and the mistake methods work on the shared Player::profile instead of the
 * object they are called on.
 */
#include "Records.h"

#include "Languages.h"
#include "Player.h"
#include "StatsWindows.h"
#include "TimeFormat.h"
#include "Words.h"

#include <algorithm>

UserStats::UserStats()
    : goalStats(kDailyWindowRows), dailyStats(kDailyWindowRows), monthlyStats(kMonthlyWindowRows)
{
    // One reading of today dates the three windows, so they cannot disagree when midnight passes
    // in between.
    const QDate today = Words::Now().date();
    StatsWindows::DateDailyRows(goalStats, today);
    StatsWindows::DateDailyRows(dailyStats, today);
    StatsWindows::DateMonthlyRows(monthlyStats, today);
}

PremiumTest::PremiumTest() : dailyStats(kDailyWindowRows), monthlyStats(kMonthlyWindowRows)
{
    const QDate today = Words::Now().date();
    StatsWindows::DateDailyRows(dailyStats, today);
    StatsWindows::DateMonthlyRows(monthlyStats, today);
}

Profile::Profile() : alien(LanguageConfig::learningLanguage) {}

bool NewWords::isUseTime() const
{
    if (lastUse.isEmpty())
        return true;
    // A stored text that does not parse counts as unset: the pair is due.
    const auto due = TimeFormat::ParseDateTime(lastUse, frequency);
    if (!due)
        return true;
    return Words::Now() >= *due;
}

void NewWords::SetLastUse() { lastUse = TimeFormat::FormatDayStart(Words::Now().date()); }

void Mistakes::AddNew(const Mistake& mistake)
{
    auto& list = Player::profile.gameSettings.mistakes.list;
    if (list.size() > 100)
        return;
    // One entry per word: a second mistake on the same word keeps the first questionMode.
    for (const Mistake& m : list)
        if (m.wordId == mistake.wordId)
            return;
    list.push_back(mistake);
}

void Mistakes::Remove(const Mistake& mistake)
{
    auto& list = Player::profile.gameSettings.mistakes.list;
    // Matches by wordId alone, whatever the questionMode; an unknown word leaves the list
    // unchanged.
    auto it = std::find_if(list.begin(), list.end(), [&](const Mistake& m) { return m.wordId == mistake.wordId; });
    if (it != list.end())
        list.erase(it);
}
