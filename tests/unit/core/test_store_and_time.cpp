/*
 * Pins down the time and storage rules of the learning core: the fixed text format for dates,
 * half-to-even rounding, what an empty store answers, and the instant at which a new day begins.
 * The fixture's clock, moved with SetNow, drives the store tests: setters write text into the
 * store, and the tests check the raw key, the matching getter or both. The day logic hangs on one
 * stored value: UpdateApplicationTomorrow writes the next date at 00:00:01, and isNewDay turns
 * true once the clock reaches it. The last tests repeat this in zones whose clock change falls at
 * midnight, so there the zone must be set before any local time is built.
 */
#include "CoreTest.h"

#include "Rounding.h"
#include "TimeFormat.h"

#include <ctime>

using namespace TimeFormat;

TEST(TimeFormatTest, FormatsAreInvariantAndZeroPadded)
{
    const QDateTime t = At(2024, 2, 9, 7, 5, 3);
    EXPECT_EQ(FormatDateTime(t), "02/09/2024 07:05:03");
    // The day start drops the time of day: 07:05:03 becomes 00:00:01, one second past midnight.
    // The day boundary and the word pair timing below depend on this stamp.
    EXPECT_EQ(FormatDayStart(t.date()), "02/09/2024 00:00:01");
    EXPECT_EQ(FormatDate(t.date()), "02/09/2024");
    EXPECT_EQ(FormatMonth(t.date()), "02/2024");
    EXPECT_EQ(FormatDateTime(At(2024, 12, 31, 23, 59, 59)), "12/31/2024 23:59:59");
}

TEST(TimeFormatTest, ParseRoundTripsAndRefusesOtherTexts)
{
    const QDateTime t = At(2023, 11, 30, 18, 45, 12);
    ASSERT_TRUE(ParseDateTime(FormatDateTime(t)).has_value());
    EXPECT_EQ(*ParseDateTime(FormatDateTime(t)), t);
    // Parsing is strict. Month 13, 30 February, hour 25, year-first order, a missing time and even
    // a trailing space give an empty optional, not a shifted or partial date.
    for (const char* bad : {"", "garbage", "13/01/2024 00:00:00", "02/30/2024 10:00:00", "2024-01-01 10:00:00",
                            "01/01/2024", "01/01/2024 25:00:00", "01/01/2024 10:00:00 "}) {
        EXPECT_FALSE(ParseDateTime(QString::fromLatin1(bad)).has_value()) << bad;
    }
}

TEST(RoundingTest, HalfToEven)
{
    // Ties go to the even neighbour: 0.5 gives 0 and 2.5 gives 2, where std::round would give 1
    // and 3. The tie inputs are exact in binary, so representation error can't decide the result.
    struct Case {
        double in;
        int out;
    } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}, {5.0, 5}};
    for (const auto& c : cases)
        EXPECT_EQ(RoundHalfToEven(c.in), c.out) << c.in;
}

class StoreTest : public CoreTest {};

TEST_F(StoreTest, EmptyStoreDefaults)
{
    // The default depends on the option's name: nightmode reads as off until it is enabled, while
    // mute and a name the store has never seen read as on.
    EXPECT_EQ(Player::IsOptionEnabled("nightmode"), 0);
    EXPECT_EQ(Player::IsOptionEnabled("mute"), 1);
    EXPECT_EQ(Player::IsOptionEnabled("anything_else"), 1);
    EXPECT_EQ(Player::LearnInstantly(), 1);
    EXPECT_EQ(Player::GetIntervalExerciseAccessTime(), "");
    EXPECT_EQ(Player::GetHeartRefillStartTime(), "");
    EXPECT_EQ(Player::GetFreeChestRequestTime(), "");
    EXPECT_EQ(Player::GetRatePopupTime(), "");
    EXPECT_EQ(Player::GetGameFirstLaunchDate(), "");
    EXPECT_TRUE(Player::GetDailyExercises().exerciseList.empty());
    // With nothing stored, the boundary reads as ten years before the current clock. That lies in
    // the past, so a first start counts as a new day.
    EXPECT_EQ(Player::GetApplicationTomorrow(), now.addYears(-10));
    EXPECT_TRUE(Words::isNewDay());
    const Profile p = Player::GetProfileDataFromLocal();
    EXPECT_EQ(p.name, "Player");
    EXPECT_EQ(p.gameSettings.hearts, 5);
    EXPECT_EQ(p.gameSettings.crystals, 500);
    EXPECT_EQ(p, Profile());
}

TEST_F(StoreTest, OptionsSwitch)
{
    Player::DisableOption("mute");
    Player::EnableOption("nightmode");
    EXPECT_EQ(Player::IsOptionEnabled("mute"), 0);
    EXPECT_EQ(Player::IsOptionEnabled("nightmode"), 1);
}

TEST_F(StoreTest, TimersStoreNowInTheInvariantFormat)
{
    // Month, day, hour, minute and second are single digits, so lost zero padding would show in
    // the stored text. The first two setters stamp this clock value; the ones after them store
    // what the caller passes in.
    SetNow(At(2024, 7, 4, 9, 8, 7));
    Player::SetFreeChestRequestTime();
    Player::SetGameFirstLaunchDate();
    Player::UpdateRatePopupTime(At(2025, 1, 2, 3, 4, 5));
    Player::SetHeartRefillStartTime("07/04/2024 10:00:00");
    Player::SaveIntervalExerciseAccessTime("07/04/2024 11:00:00");
    Player::SetLearnInstantly(0);
    // Reading the raw keys fixes their names as well as the format. A renamed key would leave
    // values that are already saved unread.
    EXPECT_EQ(store.GetString("free_chest_request_time", ""), "07/04/2024 09:08:07");
    EXPECT_EQ(store.GetString("game_first_launch_date", ""), "07/04/2024 09:08:07");
    EXPECT_EQ(store.GetString("rate_it_remind_time", ""), "01/02/2025 03:04:05");
    EXPECT_EQ(Player::GetHeartRefillStartTime(), "07/04/2024 10:00:00");
    EXPECT_EQ(Player::GetIntervalExerciseAccessTime(), "07/04/2024 11:00:00");
    EXPECT_EQ(Player::LearnInstantly(), 0);
}

TEST_F(StoreTest, DayBoundaryMovesToTomorrowAtOneSecondPastMidnight)
{
    // Tomorrow is a calendar step followed by 00:00:01, not 24 hours added to the clock. 28
    // February leads to the 29th in 2024 but to 1 March in 2023, and a load at exactly 00:00:00
    // still names the next date, not its own.
    struct Case {
        QDateTime now;
        const char* stored;
    } cases[] = {
        {At(2024, 12, 31, 23, 59, 59), "01/01/2025 00:00:01"},
        {At(2024, 2, 28, 0, 0, 0), "02/29/2024 00:00:01"},
        {At(2023, 2, 28, 12, 0, 0), "03/01/2023 00:00:01"},
        {At(2024, 3, 1, 0, 0, 0), "03/02/2024 00:00:01"},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        Player::UpdateApplicationTomorrow();
        EXPECT_EQ(store.GetString("application_tomorrow", ""), c.stored);
        // Right after the update the day has to count as old, or the daily work would be due again
        // at once.
        EXPECT_FALSE(Words::isNewDay());
    }
}

TEST_F(StoreTest, NewDayStartsAtTheBoundaryItself)
{
    SetNow(At(2024, 12, 31, 23, 59, 59));
    Player::UpdateApplicationTomorrow();
    // The comparison includes the boundary: 00:00:00 still belongs to the old day, and 00:00:01 is
    // the first second of the new one.
    SetNow(At(2025, 1, 1, 0, 0, 0));
    EXPECT_FALSE(Words::isNewDay());
    SetNow(At(2025, 1, 1, 0, 0, 1));
    EXPECT_TRUE(Words::isNewDay());
}

TEST_F(StoreTest, UnparseableDayBoundaryCountsAsUnset)
{
    // Text that doesn't parse gets the same fallback as a missing key. Damage then costs one early
    // new day instead of leaving a boundary that is never reached.
    store.SetString("application_tomorrow", "not a time");
    EXPECT_EQ(Player::GetApplicationTomorrow(), now.addYears(-10));
    EXPECT_TRUE(Words::isNewDay());
}

TEST_F(StoreTest, CleanPrefDataClearsEverythingButTheDamagedCopies)
{
    // These calls put each key of the list below into the store, so its absence after
    // CleanPrefData proves a deletion.
    Player::profile.name = "Ann";
    Player::SaveProfileDataOnLocal();
    Player::GetProfileDataFromLocal(); // also writes the last good copy
    Player::SaveDailyExercises(Exercises{{Exercise{}}});
    Player::UpdateApplicationTomorrow();
    Player::SetFreeChestRequestTime();
    Player::SetLearnInstantly(0);
    Player::EnableOption("nightmode");
    store.SetString("profile_damaged", "x");
    store.SetString("daily_exercises_damaged", "y");
    Player::CleanPrefData();
    for (const char* key : {"profile", "profile_last_good", "daily_exercises", "application_tomorrow",
                            "free_chest_request_time", "learn_instantly", "nightmode"})
        EXPECT_FALSE(store.HasKey(key)) << key;
    // The copies kept aside from damaged records outlive a new start.
    EXPECT_EQ(store.GetString("profile_damaged", ""), "x");
    EXPECT_EQ(store.GetString("daily_exercises_damaged", ""), "y");
    EXPECT_EQ(Player::IsOptionEnabled("nightmode"), 0);
    EXPECT_EQ(Player::LearnInstantly(), 1);
    // The profile was saved as "Ann", so reading "Player" shows that neither the saved record nor
    // its last good copy answers any more.
    EXPECT_EQ(Player::GetProfileDataFromLocal().name, "Player");
    EXPECT_TRUE(Player::GetDailyExercises().exerciseList.empty());
}

TEST_F(StoreTest, NewWordPairTiming)
{
    // A pair is due from lastUse plus frequency days on, that second included: 03/01 00:00:01 with
    // frequency 3 is refused at 03/04 00:00:00 and due at 00:00:01. Three days from 02/27 end on
    // 03/01 in 2024 and on 03/02 in 2023. Empty or unreadable text counts as due.
    struct Case {
        const char* lastUse;
        int frequency;
        QDateTime now;
        bool due;
    } cases[] = {
        {"", 3, At(2024, 3, 1), true},
        {"03/01/2024 00:00:01", 3, At(2024, 3, 1, 23, 59, 59), false},
        {"03/01/2024 00:00:01", 3, At(2024, 3, 4, 0, 0, 0), false},
        {"03/01/2024 00:00:01", 3, At(2024, 3, 4, 0, 0, 1), true},
        {"02/27/2024 00:00:01", 3, At(2024, 3, 1, 0, 0, 1), true}, // leap day counted
        {"02/27/2023 00:00:01", 3, At(2023, 3, 2, 0, 0, 1), true},
        {"02/27/2023 00:00:01", 3, At(2023, 3, 2, 0, 0, 0), false},
        {"03/01/2024 00:00:01", 1, At(2024, 3, 2, 0, 0, 1), true},
        {"broken", 3, At(2024, 3, 1), true},
    };
    for (const auto& c : cases) {
        SetNow(c.now);
        NewWords nw;
        nw.lastUse = QString::fromLatin1(c.lastUse);
        nw.frequency = c.frequency;
        EXPECT_EQ(nw.isUseTime(), c.due) << c.lastUse << " at " << c.now.toString().toStdString();
    }
    SetNow(At(2024, 12, 31, 23, 59, 59));
    NewWords nw;
    // SetLastUse keeps the start of the day, not the clock time. A pair taken at 23:59:59
    // therefore comes due as early in its day as one taken in the morning.
    nw.SetLastUse();
    EXPECT_EQ(nw.lastUse, "12/31/2024 00:00:01");
}

// ---- days in zones whose daylight-saving switch falls at midnight ----

namespace {
// Sets TZ for the life of the object and puts the old value back.
class ScopedTimeZone {
public:
    // had_ is kept beside old_ because qgetenv returns an empty array for an unset variable as
    // well as for an empty one. Both are read before the body overwrites TZ.
    explicit ScopedTimeZone(const char* zone) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library takes up a changed TZ when tzset runs; without the call, conversions could
        // go on using the previous zone.
        tzset();
    }
    ~ScopedTimeZone()
    {
        // A variable that was unset has to be removed again. Left empty it could be read as UTC
        // and shift the local times of later tests in this process.
        if (had_)
            qputenv("TZ", old_);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

// Expected instants are built in UTC so that they don't depend on the zone in force, which matters
// because kSwitchDays is filled before any test sets one.
QDateTime Utc(int y, int mo, int d, int h, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// The same instant as the clock reads it: local time of the zone in force.
QDateTime Local(const QDateTime& t) { return t.toLocalTime(); }

// A switch day: the day before it, the stored boundary of the switch day and the instant
// that boundary names (the first valid moment at or after 00:00:01 local time).
struct SwitchDay {
    const char* zone;
    const char* kind;
    QDate dayBefore;
    const char* storedBoundary;
    QDateTime boundary;
};

// Santiago is at UTC-4 before its switch, so local midnight is 04:00 UTC; the clock jumps to 01:00
// there, 00:00:01 doesn't exist, and the boundary is 04:00:00 UTC. In Havana's overlap the first
// pass still runs at UTC-4 and 00:00:01 does exist, which gives 04:00:01 UTC.
const SwitchDay kSwitchDays[] = {
    {"America/Santiago", "gap 00:00-01:00", QDate(2024, 9, 7), "09/08/2024 00:00:01", Utc(2024, 9, 8, 4, 0, 0)},
    {"America/Havana", "gap 00:00-01:00", QDate(2024, 3, 9), "03/10/2024 00:00:01", Utc(2024, 3, 10, 5, 0, 0)},
    {"Asia/Beirut", "gap 00:00-01:00", QDate(2024, 3, 30), "03/31/2024 00:00:01", Utc(2024, 3, 30, 22, 0, 0)},
    // 00:00-01:00 comes twice; the day starts at its first pass.
    {"America/Havana", "overlap 00:00-01:00", QDate(2024, 11, 2), "11/03/2024 00:00:01", Utc(2024, 11, 3, 4, 0, 1)},
};
} // namespace

class MidnightSwitchTest : public CoreTest {};

TEST_F(MidnightSwitchTest, TheDayBoundaryOfASwitchDayIsARealInstant)
{
    for (const SwitchDay& day : kSwitchDays) {
        // Must come before the parsing and the local times below, which are resolved in the
        // current zone. The old zone returns at the end of each pass, also when the ASSERT leaves
        // the test early.
        const ScopedTimeZone tz(day.zone);
        const std::string label = std::string(day.zone) + " " + day.kind;
        // The switch day's boundary names the instant the day begins, in the stored format.
        const auto parsed = ParseDateTime(QString::fromLatin1(day.storedBoundary));
        ASSERT_TRUE(parsed.has_value()) << label;
        EXPECT_EQ(parsed->toMSecsSinceEpoch(), day.boundary.toMSecsSinceEpoch()) << label;

        // The daily load of the day before, at 00:00, 10:00 or 23:59, stores it; the day
        // stays old until that instant and is new from it on.
        for (const QTime& loadTime : {QTime(0, 0, 0), QTime(10, 0, 0), QTime(23, 59, 0)}) {
            const std::string at = label + " load at " + loadTime.toString().toStdString();
            SetNow(QDateTime(day.dayBefore, loadTime, Qt::LocalTime));
            Player::UpdateApplicationTomorrow();
            // The stored text says 00:00:01 even on a gap day that has no such clock time. The
            // move to the first valid moment happens when the text is read back.
            EXPECT_EQ(store.GetString("application_tomorrow", ""), day.storedBoundary) << at;
            EXPECT_EQ(Player::GetApplicationTomorrow().toMSecsSinceEpoch(), day.boundary.toMSecsSinceEpoch()) << at;
            EXPECT_FALSE(Words::isNewDay()) << at;
            for (const QTime& later : {QTime(10, 0, 0), QTime(23, 59, 0)}) {
                SetNow(QDateTime(day.dayBefore, later, Qt::LocalTime));
                EXPECT_FALSE(Words::isNewDay()) << at << ", then at " << later.toString().toStdString();
            }
            // The second is subtracted from the UTC instant and only then converted. On a gap day
            // this gives 23:59:59 of the day before, on the overlap day 00:00:00 of the first
            // pass.
            SetNow(Local(day.boundary.addSecs(-1)));
            EXPECT_FALSE(Words::isNewDay()) << at << ", a second before the day begins";
            SetNow(Local(day.boundary));
            EXPECT_TRUE(Words::isNewDay()) << at << ", when the day begins";
            SetNow(Local(day.boundary.addSecs(10 * 3600)));
            EXPECT_TRUE(Words::isNewDay()) << at << ", ten hours into the day";
        }
    }
}

TEST_F(MidnightSwitchTest, NewWordPairTimingAcrossASwitchDay)
{
    for (const SwitchDay& day : kSwitchDays) {
        const ScopedTimeZone tz(day.zone);
        const std::string label = std::string(day.zone) + " " + day.kind;
        const QDate switchDay = day.dayBefore.addDays(1);
        NewWords nw;
        nw.frequency = 3;

        // Last pair three days before: due exactly when the switch day begins.
        nw.lastUse = FormatDayStart(switchDay.addDays(-3));
        // Counting 72 hours would miss this instant. In Havana, 03/07 00:00:01 is 05:00:01 UTC and
        // the switch day begins at 05:00:00 UTC on 03/10, one second short of three full days.
        SetNow(QDateTime(day.dayBefore, QTime(23, 59, 0), Qt::LocalTime));
        EXPECT_FALSE(nw.isUseTime()) << label << " due at the start of the switch day";
        SetNow(Local(day.boundary.addSecs(-1)));
        EXPECT_FALSE(nw.isUseTime()) << label << " a second before";
        SetNow(Local(day.boundary));
        EXPECT_TRUE(nw.isUseTime()) << label << " when the day begins";

        // Pair taken on the switch day itself: not due again for three days.
        SetNow(Local(day.boundary.addSecs(10 * 3600)));
        nw.SetLastUse();
        EXPECT_EQ(nw.lastUse, day.storedBoundary) << label;
        EXPECT_FALSE(nw.isUseTime()) << label << " the pair was taken today";
        // Havana's overlap day has 25 hours, so by now almost 73 hours have passed since its
        // start, yet the pair must not be due: the interval counts calendar days.
        SetNow(QDateTime(switchDay.addDays(2), QTime(23, 59, 0), Qt::LocalTime));
        EXPECT_FALSE(nw.isUseTime()) << label << " two days later";
        SetNow(QDateTime(switchDay.addDays(3), QTime(0, 0, 1), Qt::LocalTime));
        EXPECT_TRUE(nw.isUseTime()) << label << " three days later";
    }
}
