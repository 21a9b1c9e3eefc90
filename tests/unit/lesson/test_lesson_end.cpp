/*
 * Checks the bookkeeping done when a lesson stops: accuracy, crown, points, crystals, goal,
 * streak, unlock time and what gets saved. The table test builds a fresh profile and exercise list
 * for each row, hands filled counters and an end time straight to LessonEnd::StopLesson, then
 * compares both the returned outcome and the global Player and Words state. The second test goes
 * through LessonSession::StopLesson, which may book its counters only once. Profile, exercises and
 * current job are shared state, so each row resets them before it stops the lesson.
 */
#include "LessonTest.h"


class LessonEndTest : public LessonTest {};

namespace {
// The pointer leads into the live profile's rows, so it must not be kept across an assignment to
// Player::profile. A day without a row gives nullptr.
const Goal* goalRow(const QString& date)
{
    for (const Goal& g : Player::profile.userStats.goalStats)
        if (g.date == date)
            return &g;
    return nullptr;
}

// Serves daily and monthly rows alike, as both carry date and repeats. A missing row gives -1,
// which no row of the table expects, so "no row" and "a row holding 0" stay apart.
template <typename Row> int repeatsOn(const std::vector<Row>& rows, const QString& date)
{
    for (const Row& r : rows)
        if (r.date == date)
            return r.repeats;
    return -1;
}
} // namespace

TEST_F(LessonEndTest, BookkeepingTable)
{
    const QDateTime morning = At(2024, 3, 1, 10, 0, 0);
    const QDateTime lateEvening = At(2024, 3, 1, 23, 50, 0);
    const QDateTime afterMidnight = At(2024, 3, 2, 0, 10, 0);
    const QString daily = JobNames::DailyExercise;
    const QString newWords = ExerciseTitles::TypeNewWords;
    // Accuracy is the share of answers left after the mistakes, cut to a whole percent: 30 answers
    // with 4 mistakes give 26/30 = 86, 12 with 2 give 10/12 = 83. Mistakes are limited to the
    // number of answers, so 3 answers with 7 mistakes count as 3 mistakes and 0 percent.
    struct Case {
        const char* name;
        QString job;
        int id;
        QString exerciseType;   // of exercise 0
        bool wasFinished;       // exercise 0 before the lesson
        bool listHasInterval;   // exercise 1 is the interval test
        int exerciseAmount;
        int taskDoneBefore;     // the start day's goal row
        bool goalDoneBefore;
        int correct, mistakes;
        bool hasMistake;
        int repeats, points;
        QDateTime start, end;
        // expected
        int accuracy, clampedMistakes, taskDone;
        bool goalDone;
        // Grows only when this lesson brings taskDone up to exerciseAmount: 0 + 1 of 1 gives 1,
        // while 4 + 1 of 4 with the goal already met leaves 0.
        int streak;
        // Needs a daily lesson with hasMistake false; a lesson with no answers at all still earns
        // it.
        bool crown;
        // Counted from the lesson's end, not its start: 00:10 on 2 March gives 01:10. It takes
        // both new words in exercise 0 and an interval test in the list.
        QString unlock; // interval-test unlock time, "" = untouched
    } cases[] = {
        {"daily lesson reaches the goal", daily, 0, "", false, false, 1, 0, false, 30, 4, true, 30, 550, morning,
         morning, 86, 4, 1, true, 1, false, ""},
        {"daily lesson without a mistake earns a crown", daily, 0, "", false, false, 4, 1, false, 30, 0, false, 30, 300,
         morning, morning, 100, 0, 2, false, 0, true, ""},
        {"no correct answer gives accuracy 0", daily, 0, "", false, false, 4, 0, false, 0, 0, false, 0, 0, morning,
         morning, 0, 0, 1, false, 0, true, ""},
        {"more mistakes than answers are clamped", daily, 0, "", false, false, 4, 0, false, 3, 7, true, 3, 30, morning,
         morning, 0, 3, 1, false, 0, false, ""},
        {"new words with an interval test unlock it an hour later", daily, 0, newWords, false, true, 4, 0, false, 30,
         0, false, 30, 100, morning, morning, 100, 0, 1, false, 0, true, "03/01/2024 11:00:00"},
        {"new words without an interval test unlock nothing", daily, 0, newWords, false, false, 4, 0, false, 30, 0,
         false, 30, 100, morning, morning, 100, 0, 1, false, 0, true, ""},
        {"a finished exercise repeated: no goal, new accuracy, crown, unlock again", daily, 0, newWords, true, true, 1,
         1, true, 9, 3, true, 9, 60, morning, morning, 66, 3, 1, true, 0, false, "03/01/2024 11:00:00"},
        {"a repeat without a mistake earns the crown again", daily, 0, "", true, false, 1, 1, true, 9, 0, false, 9, 60,
         morning, morning, 100, 0, 1, true, 0, true, ""},
        {"more exercises than the goal: no second streak day", daily, 0, "", false, false, 4, 4, true, 30, 0, false, 30,
         100, morning, morning, 100, 0, 5, true, 0, true, ""},
        {"not a daily lesson: no goal, streak, exercise or crown", JobNames::RepeatAppWords, -1, "", false, false, 1,
         0, false, 30, 0, false, 30, 400, morning, morning, 100, 0, 0, false, 0, false, ""},
        {"a daily job whose exercise is gone counts as not daily", daily, 5, "", false, false, 1, 0, false, 30, 0,
         false, 30, 400, morning, morning, 100, 0, 0, false, 0, false, ""},
        {"a lesson across midnight credits its start day", daily, 0, newWords, false, true, 1, 0, false, 12, 2, true,
         12, 90, lateEvening, afterMidnight, 83, 2, 1, true, 1, false, "03/02/2024 01:10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock must be set before Profile() is built, because the fresh profile lays out its
        // rows up to the current day; the midnight case needs the row of its end day.
        SetNow(c.end);
        // Removes what the previous row saved, so the saved-state checks at the end can't be met
        // by old data.
        store.DeleteAll();
        Player::profile = Profile(); // statistics rows up to the end day
        Player::profile.gameSettings.exercise_amount = c.exerciseAmount;
        const QString startDay = TimeFormat::FormatDate(c.start.date());
        const QString endDay = TimeFormat::FormatDate(c.end.date());
        for (Goal& g : Player::profile.userStats.goalStats)
            if (g.date == startDay) {
                g.taskDone = c.taskDoneBefore;
                g.isGoalDone = c.goalDoneBefore;
            }
        Exercises& ex = Words::dailyExercises();
        // Index 0 is the lesson's exercise and index 1 the possible interval test. Id 5 lies past
        // the end and so names an exercise that doesn't exist.
        ex.exerciseList.assign(2, Exercise());
        ex.exerciseList[0].exerciseType = c.exerciseType;
        ex.exerciseList[0].isFinished = c.wasFinished;
        // No row expects an accuracy of 42, so an untouched exercise can be told from a rewritten
        // one.
        ex.exerciseList[0].accuracyRate = 42;
        ex.exerciseList[1].exerciseType = c.listHasInterval ? ExerciseTitles::TypeIntervalWords : QString();
        StudyJob::CreateNewJob(c.job, true, c.id);

        LessonCounters counters;
        counters.correctAnswers = c.correct;
        counters.mistakeAmount = c.mistakes;
        counters.hasMistake = c.hasMistake;
        counters.totalRepeats = c.repeats;
        counters.totalPoints = c.points;
        // Day and month come from the start time, while the end time is passed separately; this is
        // how a lesson over midnight counts for the day it began.
        counters.lessonStartDayTime = startDay;
        counters.lessonStartMonthTime = TimeFormat::FormatMonth(c.start.date());
        const LessonOutcome out = LessonEnd::StopLesson(counters, c.end);

        const bool isDaily = c.job == daily && c.id == 0;
        EXPECT_EQ(out.accuracyRate, c.accuracy);
        EXPECT_EQ(out.mistakeAmount, c.clampedMistakes);
        EXPECT_EQ(out.lessonPointsXP, c.points);
        EXPECT_EQ(out.hasCrown, c.crown);
        EXPECT_EQ(out.crystalAmount, 5);
        const Profile& p = Player::profile;
        ASSERT_NE(goalRow(startDay), nullptr);
        EXPECT_EQ(goalRow(startDay)->taskDone, c.taskDone);
        EXPECT_EQ(goalRow(startDay)->isGoalDone, c.goalDone);
        // Only the midnight row gets here. The end day's rows exist but must stay at 0.
        if (endDay != startDay) {
            EXPECT_EQ(goalRow(endDay)->taskDone, 0);
            EXPECT_EQ(repeatsOn(p.userStats.dailyStats, endDay), 0);
        }
        EXPECT_EQ(p.streak, c.streak);
        EXPECT_EQ(p.gameSettings.crowns, c.crown ? 1 : 0);
        // 500 crystals of a fresh profile plus the 5 of the outcome, daily lesson or not.
        EXPECT_EQ(p.gameSettings.crystals, 505);
        EXPECT_EQ(p.xp, c.points);
        EXPECT_EQ(p.totalRepeats, c.repeats);
        EXPECT_EQ(repeatsOn(p.userStats.dailyStats, startDay), c.repeats);
        EXPECT_EQ(repeatsOn(p.userStats.monthlyStats, counters.lessonStartMonthTime), c.repeats);
        EXPECT_EQ(ex.exerciseList[0].accuracyRate, isDaily ? c.accuracy : 42);
        EXPECT_EQ(ex.exerciseList[0].isFinished, isDaily || c.wasFinished);
        EXPECT_EQ(Player::GetIntervalExerciseAccessTime(), c.unlock);
        // Saved: the profile always, the exercises on a daily lesson.
        EXPECT_EQ(Player::GetProfileDataFromLocal(), p);
        // After a lesson that isn't daily the store holds no exercises, so what loads must differ
        // from the list in memory.
        EXPECT_EQ(Player::GetDailyExercises() == ex, isDaily);
    }
}

TEST_F(LessonEndTest, SessionHandsItsCountersOverOnce)
{
    GiveWords({{0, 0, 3, 0}, {1, 0, 0, 0}});
    StudyJob::CreateNewJob(JobNames::RepeatAppWords, true, -1);
    // The lesson's copies are rated 5 and -2 where the learner's words have 3 and 0, so the checks
    // below show whether the ratings were copied back.
    LessonSession& s = Lesson({Word(0, 0, 5), Word(1, 0, -2)});
    s.correctAnswers = 6;
    s.mistakeAmount = 9;
    s.totalPoints = 120;
    s.totalRepeats = 6;
    const LessonOutcome first = s.StopLesson();
    // Nine mistakes against six answers are limited to 6, which leaves 0 percent; the session
    // takes both figures back into its own fields.
    EXPECT_EQ(s.accuracyRate, 0);
    EXPECT_EQ(s.mistakeAmount, 6);
    EXPECT_EQ(first.lessonPointsXP, 120);
    // The lesson's ratings reach the learner's words.
    EXPECT_EQ(Player::profile.userWords.list[0].r, 5);
    EXPECT_EQ(Player::profile.userWords.list[1].r, -2);
    // A second stop changes nothing.
    s.StopLesson();
    // Booking twice would show as 240 points and 510 crystals.
    EXPECT_EQ(Player::profile.xp, 120);
    EXPECT_EQ(Player::profile.gameSettings.crystals, 505);
}
