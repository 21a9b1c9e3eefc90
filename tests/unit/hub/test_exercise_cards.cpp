/*
 * Checks the rules behind the exercise cards: stars and marks, time estimates, text keys, the
 * interval-test lock, the list summary and which word kinds the learner has. Most take all their
 * input as arguments, so tables of values are enough. The lock and the word checks also read state
 * kept by Player, which their tests set before each call.
 */
#include "ExerciseCards.h"
#include "HubTest.h"

namespace {

class ExerciseCardsTest : public HubTest {};

TEST_F(ExerciseCardsTest, StarsAndMarkByAccuracy)
{
    // The star limits are inclusive: 100 gives three, 80 to 99 two, 50 to 79 one. Values outside 0
    // to 100 are not clamped but earn nothing, so 101 gives 0 stars rather than 3. A finished
    // exercise gets HatDone at every accuracy here except exactly 100.
    struct Case {
        int accuracy;
        int stars;
        CardMark mark;
    } const cases[] = {
        {100, 3, CardMark::CrownDone}, {99, 2, CardMark::HatDone}, {80, 2, CardMark::HatDone},
        {79, 1, CardMark::HatDone},    {50, 1, CardMark::HatDone}, {49, 0, CardMark::HatDone},
        {0, 0, CardMark::HatDone},     {101, 0, CardMark::HatDone}, {-5, 0, CardMark::HatDone},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExerciseCards::Stars(c.accuracy), c.stars) << c.accuracy;
        EXPECT_EQ(ExerciseCards::Mark(true, c.accuracy), c.mark) << c.accuracy;
    }
    // The finished flag decides first: a perfect accuracy on an unfinished exercise still gives
    // the plain Hat.
    EXPECT_EQ(ExerciseCards::Mark(false, 100), CardMark::Hat);
}

TEST_F(ExerciseCardsTest, EstimatedMinutesRoundHalfToEven)
{
    // Half a minute per word, with ties going to the even number: 3 words are 1.5 and give 2, 5
    // words are 2.5 and also give 2, 7 words are 3.5 and give 4. Plain rounding up of halves would
    // fail on 1, 5 and 9.
    const std::pair<size_t, int> cases[] = {{0, 0}, {1, 0}, {3, 2}, {5, 2}, {7, 4}, {9, 4}, {10, 5}, {11, 6}};
    for (const auto& [words, minutes] : cases)
        EXPECT_EQ(ExerciseCards::EstimatedMinutes(words), minutes) << words << " words";
}

TEST_F(ExerciseCardsTest, TitleKeysAndRepeatButton)
{
    EXPECT_EQ(ExerciseCards::TitleKey(QStringLiteral("New words")), QStringLiteral("GAME_TITLES_NEW_WORDS"));
    EXPECT_EQ(ExerciseCards::TitleKey(QStringLiteral("Interval test")), QStringLiteral("GAME_TITLES_INTERVAL_TEST"));
    EXPECT_EQ(ExerciseCards::TitleKey(QStringLiteral("Struggling words")), QStringLiteral("GAME_TITLES_STRUGGLING_WORDS"));
    EXPECT_EQ(ExerciseCards::TitleKey(QStringLiteral("Dictionary words")), QStringLiteral("GAME_TITLES_DICTIONARY_WORDS"));
    EXPECT_EQ(ExerciseCards::TitleKey(QStringLiteral("Popular words")), QStringLiteral("GAME_TITLES_POPULAR_WORDS"));
    // Titles are matched with their case; one that does not match gives an empty key.
    EXPECT_EQ(ExerciseCards::TitleKey(QStringLiteral("new words")), QString());
    EXPECT_EQ(ExerciseCards::StartButtonKey(true), QStringLiteral("GAME_EXERCSISEREPEAT"));
    EXPECT_EQ(ExerciseCards::StartButtonKey(false), QString());
}

TEST_F(ExerciseCardsTest, IntervalTestLock)
{
    const QString interval = ExerciseTitles::TypeIntervalWords;
    // The minutes are filled in only for Wait; Open and NotDoneYet leave them at 0. An unlock time
    // equal to now already counts as open, so the wait ends at that very second.
    struct Case {
        const char* name;
        QString type;
        QString unlock;
        IntervalLock::Kind kind;
        int minutes;
    } const cases[] = {
        {"another card is never locked", QString(), QString(), IntervalLock::Open, 0},
        {"new words not done yet", interval, QString(), IntervalLock::NotDoneYet, 0},
        {"an unreadable unlock time counts as unset", interval, QStringLiteral("soon"), IntervalLock::NotDoneYet, 0},
        {"59.5 minutes left reads 60", interval, In(59 * 60 + 30), IntervalLock::Wait, 60},
        {"30.5 minutes left reads 30 (half to even)", interval, In(30 * 60 + 30), IntervalLock::Wait, 30},
        {"31.5 minutes left reads 32", interval, In(31 * 60 + 30), IntervalLock::Wait, 32},
        {"unlocked now", interval, In(0), IntervalLock::Open, 0},
        {"unlocked an hour ago", interval, In(-3600), IntervalLock::Open, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CheckIntervalLock() gets only the type and the current time, so the unlock time has to
        // reach it through Player. Saving it in each round also replaces the previous case's time.
        Player::SaveIntervalExerciseAccessTime(c.unlock);
        const IntervalLock lock = ExerciseCards::CheckIntervalLock(c.type, now);
        EXPECT_EQ(lock.kind, c.kind);
        EXPECT_EQ(lock.minutesLeft, c.minutes);
    }
}

TEST_F(ExerciseCardsTest, ListSummary)
{
    Exercises ex;
    ExerciseListSummary s = ExerciseCards::Summarize(ex);
    EXPECT_TRUE(s.allDone) << "no exercise at all: the all-done message and the countdown";
    // New entries start unfinished. Marking the second and the fourth shows that finished
    // exercises are counted wherever they stand, not just from the front.
    ex.exerciseList.resize(4);
    ex.exerciseList[1].isFinished = true;
    ex.exerciseList[3].isFinished = true;
    s = ExerciseCards::Summarize(ex);
    EXPECT_FALSE(s.allDone);
    EXPECT_EQ(s.total, 4);
    EXPECT_EQ(s.done, 2);
    EXPECT_EQ(s.left, 2);
    for (Exercise& e : ex.exerciseList)
        e.isFinished = true;
    EXPECT_TRUE(ExerciseCards::Summarize(ex).allDone);
}

TEST_F(ExerciseCardsTest, RepeatAndLearnAvailability)
{
    // The two answers are independent: a mixed list makes both true, and an empty list makes both
    // false.
    struct Case {
        const char* name;
        std::initializer_list<std::array<int, 4>> words; // id, n, r, d
        bool old, fresh;
    } const cases[] = {
        {"no words", {}, false, false},
        {"every word new", {{1, 1, 0, 0}, {2, 1, 0, 0}}, false, true},
        {"no new word", {{1, 0, 3, 0}}, true, false},
        {"a removed old word counts", {{1, 1, 0, 0}, {2, 0, 3, 1}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty list, so that words of the case before cannot sway the
        // answers.
        Player::profile.userWords.list.clear();
        GiveWords(c.words);
        EXPECT_EQ(ExerciseCards::AppHasOldWords(), c.old);
        EXPECT_EQ(ExerciseCards::AppHasNewWords(), c.fresh);
    }
}

} // namespace
