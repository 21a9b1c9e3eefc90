/*
 * Checks the option switches by name: their defaults, the effect that SetOption() reports, the
 * copy of some options in the game settings, and the question modes that depend on them.
 * SetOption() stores the value and saves the profile, and IsOn() reads the value back. The
 * settings and the mode mix are shared state, so some checks build on the switches set just before
 * them.
 */
#include "HubTest.h"
#include "OptionSwitches.h"

#include <algorithm>
#include <functional>

namespace {

class OptionSwitchesTest : public HubTest {
protected:
    // Asks for the list anew on each call, so a mix rebuilt by SetOption() is seen.
    static bool DrawsMode(int mode)
    {
        const auto& modes = Words::questionModeRandomer();
        return std::find(modes.begin(), modes.end(), mode) != modes.end();
    }
};

TEST_F(OptionSwitchesTest, FreshInstallIsOnButNightMode)
{
    // Nothing is stored and no switch has been set, so these answers are the defaults.
    for (const char* name : {"mute", "exerciseTypeAudio", "exerciseTypeRemember", "exerciseTypePhoto", "remind_exercises",
                             "remind_morning", "remind_daytime", "remind_evening", "remind_weekly", "show_question_word",
                             "exercise_countdown"})
        EXPECT_TRUE(OptionSwitches::IsOn(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(OptionSwitches::IsOn(QStringLiteral("nightmode")));
}

TEST_F(OptionSwitchesTest, EachSwitchStoresItsValueAndSaves)
{
    // The effect tells what the caller has to refresh, not the direction: mute reports MuteSound
    // both for off and for on. A name without an effect of its own is still stored and read back.
    struct Case {
        const char* name;
        bool on;
        OptionEffect effect;
    } const cases[] = {
        {"mute", false, OptionEffect::MuteSound},
        {"mute", true, OptionEffect::MuteSound},
        {"nightmode", true, OptionEffect::NightMode},
        {"remind_morning", false, OptionEffect::None},
        {"some_other_switch", false, OptionEffect::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so the profile key found below must come from this one call.
        store.DeleteAll();
        const QString name = QString::fromLatin1(c.name);
        EXPECT_EQ(OptionSwitches::SetOption(name, c.on), c.effect);
        EXPECT_EQ(OptionSwitches::IsOn(name), c.on);
        EXPECT_TRUE(store.HasKey(PrefKeys::Profile)) << "saved whatever the option";
    }
}

TEST_F(OptionSwitchesTest, MirroredGameSettings)
{
    // A reference to the live profile, which the lambdas below capture, so each call reads the
    // value as it is then.
    const GameSettings& g = Player::profile.gameSettings;
    struct Case {
        const char* name;
        // Returning int lets number fields and converted flags share one table.
        std::function<int()> setting;
    };
    const Case cases[] = {
        {"remind_exercises", [&] { return g.remind_exercises; }},
        {"remind_morning", [&] { return g.remind_morning; }},
        {"remind_daytime", [&] { return g.remind_daytime; }},
        {"remind_evening", [&] { return g.remind_evening; }},
        {"remind_weekly", [&] { return g.remind_weekly; }},
        {"show_question_word", [&] { return int(g.showQuestionWord); }},
        {"exercise_countdown", [&] { return int(g.isExerciseCountdownEnabled); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        // Off comes first because these options start on; setting them on first would show no
        // change.
        OptionSwitches::SetOption(name, false);
        EXPECT_EQ(c.setting(), 0);
        EXPECT_EQ(Player::IsOptionEnabled(name), 0);
        OptionSwitches::SetOption(name, true);
        EXPECT_EQ(c.setting(), 1);
    }
    // The loop left every listed option on, so an evening value still at 1 shows that this call
    // touched only the morning one.
    OptionSwitches::SetOption(QStringLiteral("remind_morning"), false);
    EXPECT_EQ(g.remind_evening, 1) << "only its own setting";
    EXPECT_EQ(Player::GetProfileDataFromLocal().gameSettings.remind_morning, 0) << "saved";
}

TEST_F(OptionSwitchesTest, QuestionTypesRebuildTheModeMix)
{
    // Both modes must be in the mix beforehand, or their absence after the switch would prove
    // nothing.
    ASSERT_TRUE(DrawsMode(2));
    ASSERT_TRUE(DrawsMode(3));
    OptionSwitches::SetOption(QStringLiteral("exerciseTypeAudio"), false);
    EXPECT_FALSE(DrawsMode(2));
    EXPECT_FALSE(DrawsMode(3));
    // The mix loses only the audio modes; others can still be drawn.
    EXPECT_TRUE(DrawsMode(1));
    OptionSwitches::SetOption(QStringLiteral("exerciseTypeAudio"), true);
    EXPECT_TRUE(DrawsMode(2));
}

} // namespace
