#pragma once

#include <QString>

// What the Qt layer applies after a switch stored its option.
enum class OptionEffect {
    None,      // stored (and mirrored, or the question modes rebuilt) and saved; nothing to show
    MuteSound, // the sound player's mute follows the new value (muted when switched off)
    NightMode, // the camera background, the tab bar and the settings panel re-skin at once
};

// The on/off switches of the settings and level pages: each stores its option as 1 or 0, applies
// its effect and saves the profile.
namespace OptionSwitches {
// The switch's look: on when the option reads 1 (every option but "nightmode" reads 1 unset).
bool IsOn(const QString& optionName);
// Stores the value first; then the question-mode mix is rebuilt ("exerciseTypeAudio",
// "exerciseTypeRemember", "exerciseTypePhoto"), or the reminder, question-word and countdown
// options are mirrored into the game settings; the profile is saved whatever the option.
OptionEffect SetOption(const QString& optionName, bool on);
} // namespace OptionSwitches
