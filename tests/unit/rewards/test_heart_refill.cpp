/*
 * Checks how free hearts come back with time: one for each full four hours since a stored start,
 * up to five. The tests store a start as text, call FillFreeHearts with a chosen moment, and then
 * look at the hearts, the start left behind and whether the profile was saved. Time is always
 * passed in, so hours go by without waiting. The last test reads the same start through
 * NextHeartHintKey, which turns the time left into a text key.
 */
#include "HeartRefill.h"
#include "HeartsMode.h"
#include "RewardsTest.h"

namespace {

constexpr int kHour = 3600;

// One row of the refill table. A null start selects startSecondsAgo, while a text is stored in its
// place. The marks -1 and -2 in startMovedBy cannot be confused with a real shift, which is 0 or a
// whole number of four-hour periods.
struct RefillCase {
    const char* name;
    int hearts;
    const char* start;  // "" none, "*" unreadable, else unused
    int startSecondsAgo; // with start == nullptr: the start lies this long ago (negative: ahead)
    int heartsAfter;
    int startMovedBy;   // expected stored start: -1 cleared, -2 now, else the old start + this
};

class HeartRefillTest : public RewardsTest {};

TEST_F(HeartRefillTest, RefillsByElapsedTime)
{
    // Whole periods count and the rest is kept: 9 hours at 2 hearts hold two periods, so hearts
    // become 4 and the start moves on by 8 hours, leaving 1 hour towards the next heart. Once
    // hearts are full the start is cleared and surplus time is dropped: 30 hours at 4 hearts hold
    // seven periods but give one heart.
    const RefillCase cases[] = {
        {"no start: stores now, adds nothing", 4, "", 0, 4, -2},
        {"4 hours after the start at 4 hearts: full, cleared", 4, nullptr, 4 * kHour, 5, -1},
        {"any time after at 4 hearts: full, cleared", 4, nullptr, 30 * kHour, 5, -1},
        {"just under 4 hours: nothing", 4, nullptr, 4 * kHour - 1, 4, 0},
        {"9 hours at 2 hearts: two hearts, the start on by 8 hours", 2, nullptr, 9 * kHour, 4, 8 * kHour},
        {"12 hours at 2 hearts: full, cleared", 2, nullptr, 12 * kHour, 5, -1},
        {"20 hours at 0 hearts: full, cleared", 0, nullptr, 20 * kHour, 5, -1},
        {"a start in the future: nothing", 2, nullptr, -3 * kHour, 2, 0},
        {"an unreadable start counts as none: a new period, no heart", 2, "*", 0, 2, -2},
        {"5 hearts with a start: cleared", 5, nullptr, 9 * kHour, 5, -1},
    };
    for (const RefillCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All rows share one test body, so each empties the store itself; otherwise a save from an
        // earlier row would make SavedAtAll() true. SetHearts has to come after it, because SetUp
        // puts the hearts back to 5.
        SetUp();
        SetHearts(c.hearts);
        const QDateTime start = now.addSecs(-c.startSecondsAgo);
        QString stored = c.start ? QString::fromLatin1(c.start) : TimeFormat::FormatDateTime(start);
        if (stored == QLatin1String("*"))
            stored = QStringLiteral("13/45/2024 99:00:00");
        Player::SetHeartRefillStartTime(stored);

        const int added = HeartRefill::FillFreeHearts(now);

        EXPECT_EQ(Player::profile.gameSettings.hearts, c.heartsAfter);
        // The return value is the number of hearts really added after the cap at five, not the
        // number of periods passed.
        EXPECT_EQ(added, c.heartsAfter - c.hearts);
        const QString after = Player::GetHeartRefillStartTime();
        if (c.startMovedBy == -1)
            EXPECT_EQ(after, QString());
        else if (c.startMovedBy == -2)
            EXPECT_EQ(after, TimeFormat::FormatDateTime(now));
        else
            EXPECT_EQ(after, TimeFormat::FormatDateTime(start.addSecs(c.startMovedBy)));
        // Every heart given is saved at once; no save when nothing was given.
        EXPECT_EQ(SavedAtAll(), added > 0);
        if (added > 0) {
            EXPECT_EQ(Saved().hearts, c.heartsAfter);
        }
    }
}

TEST_F(HeartRefillTest, NineHoursThenThreeMoreGiveTheNextHeart)
{
    SetHearts(2);
    // This first refill moves the start to one hour before now. Three hours less a second later
    // the period stands at 3:59:59 and gives nothing; one more second completes it, and the fifth
    // heart clears the start.
    Player::SetHeartRefillStartTime(Ago(9 * kHour));
    HeartRefill::FillFreeHearts(now);
    ASSERT_EQ(Player::profile.gameSettings.hearts, 4);

    SetNow(now.addSecs(3 * kHour - 1));
    HeartRefill::FillFreeHearts(now);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 4);
    SetNow(now.addSecs(1));
    HeartRefill::FillFreeHearts(now);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 5);
    EXPECT_EQ(Player::GetHeartRefillStartTime(), QString());
}

TEST_F(HeartRefillTest, StartInTheFutureWaitsFourHoursAfterIt)
{
    SetHearts(2);
    const QDateTime start = now.addSecs(3 * kHour); // the clock was set back
    Player::SetHeartRefillStartTime(TimeFormat::FormatDateTime(start));
    // The start lies 3 hours ahead and a period takes 4, so the first heart is due at 7 hours; the
    // last value tried is one second short of that.
    for (const int later : {0, 3 * kHour, 7 * kHour - 1}) {
        HeartRefill::FillFreeHearts(now.addSecs(later));
        EXPECT_EQ(Player::profile.gameSettings.hearts, 2) << later;
    }
    EXPECT_EQ(HeartRefill::FillFreeHearts(now.addSecs(7 * kHour)), 1);
    // Three hearts are not full, so the start is kept and moves on by exactly one period, to the
    // moment of this refill.
    EXPECT_EQ(Player::GetHeartRefillStartTime(), TimeFormat::FormatDateTime(start.addSecs(4 * kHour)));
}

TEST_F(HeartRefillTest, UnlimitedModeShowsInfinityAndStillRefills)
{
    SetHearts(3);
    Player::profile.gameSettings.isUnlimitedMode = true;
    // The mode changes only the header text: the count behind the infinity sign goes from 3 to 4
    // and shows once the mode is off.
    Player::SetHeartRefillStartTime(Ago(4 * kHour));
    HeartRefill::FillFreeHearts(now);
    EXPECT_EQ(HeartsMode::HeaderHeartsText(), QStringLiteral("\u221E"));
    EXPECT_EQ(Player::profile.gameSettings.hearts, 4);
    Player::profile.gameSettings.isUnlimitedMode = false;
    EXPECT_EQ(HeartsMode::HeaderHeartsText(), QStringLiteral("4"));
}

TEST_F(HeartRefillTest, NextHeartHintByHoursLeft)
{
    // Hours left are rounded up: 2.5 gives 3 and one minute gives 1, but exactly 2 stays 2.
    // Results outside the period fall back to 4: a start 2 hours ahead would leave 6, and one 5
    // hours ago would leave -1.
    struct Case {
        const char* name;
        int startSecondsAgo;
        const char* key;
    } const cases[] = {
        {"30 minutes ago: 3.5 h left, rounded up", 30 * 60, "IN_4_HOUR"},
        {"3 h 59 min ago", 3 * kHour + 59 * 60, "IN_1_HOUR"},
        {"exactly 2 h ago", 2 * kHour, "IN_2_HOUR"},
        {"1 h 30 min ago", kHour + 30 * 60, "IN_3_HOUR"},
        {"just now: 4 h left", 0, "IN_4_HOUR"},
        {"a start in the future", -2 * kHour, "IN_4_HOUR"},
        {"past the period (0 or less left)", 5 * kHour, "IN_4_HOUR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::SetHeartRefillStartTime(Ago(c.startSecondsAgo));
        EXPECT_EQ(HeartRefill::NextHeartHintKey(now), QString::fromLatin1(c.key));
    }
    Player::SetHeartRefillStartTime(QString());
    EXPECT_EQ(HeartRefill::NextHeartHintKey(now), QString()) << "no hint while no period runs";
    Player::SetHeartRefillStartTime(QStringLiteral("yesterday"));
    EXPECT_EQ(HeartRefill::NextHeartHintKey(now), QString()) << "an unreadable start gives no hint";
}

} // namespace
