#pragma once

#include <QDateTime>
#include <QString>
#include <array>
#include <optional>

// The five levels whose shares of new words the page edits, in order.
inline constexpr std::array<const char*, 5> kShareLevels = {"A1", "A2", "B1", "B2", "C1"};

// What the level page draws of the split.
struct WordSplit {
    int totalLeft = 0;                     // "total_left": 100 minus the sum of the shares
    std::array<int, 5> shares{};           // A1..C1
    std::array<bool, 5> increaseUsable{};  // sum below 100 and the share below 100
    std::array<bool, 5> decreaseUsable{};  // the share above 0
};

// The level and lesson-size page: the CEFR level cycler, the shares of new words by level and
// the three pickers. Every change is saved at once.
namespace LevelSettings {
// "TEST_BEGINNER_UCFIRST" .. "TEST_ADVANCED_UCFIRST" for "A1".."B2"; "" for any other level.
QString LevelLabelKey(const QString& level);
// A1 -> A2 -> B1 -> B2 -> A1; "" for a level outside the cycle.
QString NextLevel(const QString& level);
WordSplit UpdateWordAmount();
// The next level with its preset; a stored level outside the cycle is left as it is. Saved.
void SwitchLevel();
// The stored level's preset again. Saved.
void ResetLevel();
// One percent less or more for "A1".."C1". Only within the bounds the buttons show (a share
// stays within 0..100 and the sum never passes 100), so a tap on a stale button changes
// nothing; an unknown level changes nothing. Saved either way.
void DecreaseWordAmount(const QString& wordLevel);
void IncreaseWordAmount(const QString& wordLevel);

// A tile of "exercise_amount", "exercise_duration" or "new_words" shows itself chosen when its
// amount is the current setting; none for another picker name (the tile is left as placed).
std::optional<bool> IsChoiceSelected(const QString& pickerName, int amount);
// The tile picked (also the one already chosen): its setting takes the amount; the daily goal
// also clears today's goal count. The profile is saved and today's exercises are rebuilt.
void SelectChoice(const QString& pickerName, int amount, const QDateTime& now);
} // namespace LevelSettings
