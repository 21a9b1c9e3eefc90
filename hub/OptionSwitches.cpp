/*
 * Stores a named on/off option and carries the change to whatever depends on it. SetOption writes
 * the option through Player, then matches the name against the helper lookups: a question type
 * rebuilds the question modes, and a mirrored name also updates a field of the profile's game
 * settings. The save comes last, and the returned effect tells the caller what is left to apply.
 */
#include "OptionSwitches.h"

#include "Player.h"
#include "Words.h"

namespace {
// Points straight into Player::profile, so a write through it changes the live settings; null
// means the option has no int mirror.
int* mirroredInt(const QString& optionName)
{
    GameSettings& g = Player::profile.gameSettings;
    if (optionName == QLatin1String("remind_exercises"))
        return &g.remind_exercises;
    if (optionName == QLatin1String("remind_morning"))
        return &g.remind_morning;
    if (optionName == QLatin1String("remind_daytime"))
        return &g.remind_daytime;
    if (optionName == QLatin1String("remind_evening"))
        return &g.remind_evening;
    if (optionName == QLatin1String("remind_weekly"))
        return &g.remind_weekly;
    return nullptr;
}

bool* mirroredFlag(const QString& optionName)
{
    GameSettings& g = Player::profile.gameSettings;
    if (optionName == QLatin1String("show_question_word"))
        return &g.showQuestionWord;
    if (optionName == QLatin1String("exercise_countdown"))
        return &g.isExerciseCountdownEnabled;
    return nullptr;
}

bool isQuestionType(const QString& optionName)
{
    return optionName == QLatin1String("exerciseTypeAudio") || optionName == QLatin1String("exerciseTypeRemember") ||
           optionName == QLatin1String("exerciseTypePhoto");
}
} // namespace

namespace OptionSwitches {

bool IsOn(const QString& optionName) { return Player::IsOptionEnabled(optionName) == 1; }

OptionEffect SetOption(const QString& optionName, bool on)
{
    if (on)
        Player::EnableOption(optionName);
    else
        Player::DisableOption(optionName);
    if (isQuestionType(optionName))
        Words::FillQuestionModeRandomer();
    if (int* value = mirroredInt(optionName))
        *value = on ? 1 : 0;
    if (bool* flag = mirroredFlag(optionName))
        *flag = on;
    // Saving after the mirrors are written puts the changed game settings into the same save;
    // saved earlier, the profile would still hold the old mirror value.
    Player::SaveProfileDataOnLocal();
    if (optionName == QLatin1String("mute"))
        return OptionEffect::MuteSound;
    if (optionName == QLatin1String("nightmode"))
        return OptionEffect::NightMode;
    return OptionEffect::None;
}

} // namespace OptionSwitches
