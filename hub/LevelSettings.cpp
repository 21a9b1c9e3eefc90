/*
 * Holds the rules for the level, the split of new words over five levels and the three pickers,
 * all working directly on the player's profile. Small lookups turn a level or picker name into a
 * table row, an index or a pointer to the profile field, and unknown names into null or -1. The
 * methods that change settings save the profile afterwards, even when the name was unknown or the
 * limit refused the change.
 */
#include "LevelSettings.h"

#include "Player.h"
#include "TimeFormat.h"
#include "Words.h"

namespace {
struct LevelStep {
    const char* level;
    const char* labelKey;
    const char* next;
};
// The steps form a ring: B2 leads back to A1. C1 has a share of the words but is no step here.
constexpr LevelStep kCycle[] = {
    {"A1", "TEST_BEGINNER_UCFIRST", "A2"},
    {"A2", "TEST_ELEMENTARY_UCFIRST", "B1"},
    {"B1", "TEST_INTERMEDIATE_UCFIRST", "B2"},
    {"B2", "TEST_ADVANCED_UCFIRST", "A1"},
};

const LevelStep* findStep(const QString& level)
{
    for (const LevelStep& s : kCycle)
        if (level == QLatin1String(s.level))
            return &s;
    return nullptr;
}

std::array<int*, 5> shareFields()
{
    LevelData& l = Player::profile.gameSettings.levelData;
    // The order must match kShareLevels, because shareIndex finds a position there that is used
    // here. The pointers lead into the live profile, so writing through them changes it at once.
    return {&l.wordAmountA1, &l.wordAmountA2, &l.wordAmountB1, &l.wordAmountB2, &l.wordAmountC1};
}

int shareIndex(const QString& wordLevel)
{
    for (size_t i = 0; i < kShareLevels.size(); ++i)
        if (wordLevel == QLatin1String(kShareLevels[i]))
            return static_cast<int>(i);
    return -1;
}

int* pickerSetting(const QString& pickerName)
{
    GameSettings& g = Player::profile.gameSettings;
    if (pickerName == QLatin1String("exercise_amount"))
        return &g.exercise_amount;
    if (pickerName == QLatin1String("exercise_duration"))
        return &g.exercise_size;
    // The picker names differ from the field names: exercise_duration sets exercise_size, and
    // new_words sets the frequency of newWords.
    if (pickerName == QLatin1String("new_words"))
        return &g.newWords.frequency;
    return nullptr;
}
} // namespace

namespace LevelSettings {

QString LevelLabelKey(const QString& level)
{
    const LevelStep* s = findStep(level);
    return s ? QString::fromLatin1(s->labelKey) : QString();
}

QString NextLevel(const QString& level)
{
    const LevelStep* s = findStep(level);
    return s ? QString::fromLatin1(s->next) : QString();
}

WordSplit UpdateWordAmount()
{
    // Despite the method's name nothing is changed here. Shares of 40, 30, 20, 5 and 0 sum to 95:
    // totalLeft is 5, every share can grow, and all but the last can shrink. At a sum of 100 none
    // can grow.
    WordSplit split;
    const auto fields = shareFields();
    int sum = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        split.shares[i] = *fields[i];
        sum += *fields[i];
    }
    split.totalLeft = 100 - sum;
    for (size_t i = 0; i < fields.size(); ++i) {
        split.increaseUsable[i] = sum < 100 && split.shares[i] < 100;
        split.decreaseUsable[i] = split.shares[i] > 0;
    }
    return split;
}

void SwitchLevel()
{
    const QString next = NextLevel(Player::profile.gameSettings.levelData.level);
    if (!next.isEmpty())
        Words::SetLevel(next);
    Player::SaveProfileDataOnLocal();
}

void ResetLevel()
{
    // Setting the current level once more is the whole reset, which relies on SetLevel to bring
    // back the preset split.
    Words::SetLevel(Player::profile.gameSettings.levelData.level);
    Player::SaveProfileDataOnLocal();
}

void DecreaseWordAmount(const QString& wordLevel)
{
    const int i = shareIndex(wordLevel);
    // The index is tested first, as -1 must not reach the array. The limit holds here too, not
    // just on the button: a share of 0 stays 0.
    if (i >= 0 && UpdateWordAmount().decreaseUsable[i])
        --*shareFields()[i];
    Player::SaveProfileDataOnLocal();
}

void IncreaseWordAmount(const QString& wordLevel)
{
    const int i = shareIndex(wordLevel);
    // At a sum of 99 one more percent fits; after that another level has to give one up first.
    if (i >= 0 && UpdateWordAmount().increaseUsable[i])
        ++*shareFields()[i];
    Player::SaveProfileDataOnLocal();
}

std::optional<bool> IsChoiceSelected(const QString& pickerName, int amount)
{
    const int* setting = pickerSetting(pickerName);
    // No value means an unknown picker, false a known one with another amount. An optional holding
    // false still tests as true, so callers must read the value inside.
    if (!setting)
        return std::nullopt;
    return *setting == amount;
}

void SelectChoice(const QString& pickerName, int amount, const QDateTime& now)
{
    if (int* setting = pickerSetting(pickerName))
        *setting = amount;
    // A new exercise amount restarts today's count. Dates are compared as text, so goals must be
    // stored in the form FormatDate gives; without an entry for today nothing is added.
    if (pickerName == QLatin1String("exercise_amount")) {
        const QString today = TimeFormat::FormatDate(now.date());
        for (Goal& goal : Player::profile.userStats.goalStats) {
            if (goal.date == today) {
                goal.taskDone = 0;
                break;
            }
        }
    }
    Player::SaveProfileDataOnLocal();
    // Scheduling comes last, so it runs with the new setting already stored.
    Words::ScheduleDailyExercises();
}

} // namespace LevelSettings
