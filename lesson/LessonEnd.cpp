/*
 * Books a finished lesson into the profile and the daily exercise list. StopLesson computes the
 * accuracy, credits the goal and marks the exercise when the job is a daily one, then adds
 * repeats, points, crown and crystals and saves. The returned outcome carries the figures for the
 * lesson-over screen.
 */
#include "LessonEnd.h"

#include "Hearts.h"
#include "Player.h"
#include "StudyJob.h"
#include "TimeFormat.h"
#include "Words.h"

#include <algorithm>

namespace {
// The daily exercise the current job runs, or none (another job, or an exercise that is gone).
Exercise* dailyExercise()
{
    // The job id is used as an index into the exercise list, so it is checked at both ends.
    if (StudyJob::name != JobNames::DailyExercise || StudyJob::id < 0)
        return nullptr;
    auto& list = Words::dailyExercises().exerciseList;
    if (StudyJob::id >= static_cast<int>(list.size()))
        return nullptr;
    return &list[StudyJob::id];
}

void creditGoal(const QString& day, bool wasFinished)
{
    Profile& p = Player::profile;
    for (Goal& goal : p.userStats.goalStats) {
        if (goal.date != day)
            continue;
        // Repeating an exercise that was already finished does not count towards the goal.
        if (wasFinished)
            return;
        ++goal.taskDone;
        // With an exercise_amount of 3, the third task marks the goal done and raises the streak;
        // a fourth raises only taskDone.
        if (goal.taskDone >= p.gameSettings.exercise_amount && !goal.isGoalDone) {
            goal.isGoalDone = true;
            ++p.streak;
        }
        return;
    }
}

template <typename Row> void addRepeats(std::vector<Row>& rows, const QString& date, int repeats)
{
    auto it = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.date == date; });
    // Only an existing row is raised; a date without a row adds nothing.
    if (it != rows.end())
        it->repeats += repeats;
}
} // namespace

int LessonEnd::AccuracyRate(int correctAnswers, int mistakeAmount)
{
    if (correctAnswers <= 0)
        return 0;
    // 8 correct with 3 mistakes give 5 x 100 / 8 = 62, rounded down. 10 mistakes are clamped to 8
    // and give 0, never a negative rate.
    const int mistakes = std::min(mistakeAmount, correctAnswers);
    return (correctAnswers - mistakes) * 100 / correctAnswers;
}

LessonOutcome LessonEnd::StopLesson(const LessonCounters& c, const QDateTime& now)
{
    Profile& p = Player::profile;
    LessonOutcome out;
    out.mistakeAmount = std::min(c.mistakeAmount, c.correctAnswers);
    out.accuracyRate = AccuracyRate(c.correctAnswers, c.mistakeAmount);

    Exercise* exercise = dailyExercise();
    if (exercise) {
        // Must run before isFinished is set below, or a first completion would look like a repeat.
        creditGoal(c.lessonStartDayTime, exercise->isFinished);
        exercise->accuracyRate = out.accuracyRate;
        exercise->isFinished = true;
        Player::SaveDailyExercises(Words::dailyExercises());
        const auto& list = Words::dailyExercises().exerciseList;
        const bool hasInterval = std::any_of(list.begin(), list.end(), [](const Exercise& e) {
            return e.exerciseType == ExerciseTitles::TypeIntervalWords;
        });
        // Finishing the new-words exercise stores an access time one hour ahead, but only if the
        // list has an interval exercise.
        if (exercise->exerciseType == ExerciseTitles::TypeNewWords && hasInterval)
            Player::SaveIntervalExerciseAccessTime(TimeFormat::FormatDateTime(now.addSecs(3600)));
    }

    p.totalRepeats += c.totalRepeats;
    Words::UpdateProfileWordList(Words::exerciseWordList);
    addRepeats(p.userStats.dailyStats, c.lessonStartDayTime, c.totalRepeats);
    addRepeats(p.userStats.monthlyStats, c.lessonStartMonthTime, c.totalRepeats);

    // CalculateLessonXP
    p.xp += c.totalPoints;
    out.lessonPointsXP = c.totalPoints;
    // A crown needs a daily exercise and no mistake; other jobs earn none.
    out.hasCrown = exercise && !c.hasMistake;
    if (out.hasCrown)
        ++p.gameSettings.crowns;
    out.crystalAmount = Hearts::perLessonCrystals;
    p.gameSettings.crystals += Hearts::perLessonCrystals;

    // Saved last, so that the changes above are all included.
    Player::SaveProfileDataOnLocal();
    return out;
}
