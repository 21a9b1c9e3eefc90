#pragma once

#include <QDateTime>
#include <QString>

// The counters of a finished lesson that its bookkeeping reads.
struct LessonCounters {
    int correctAnswers = 0;
    int mistakeAmount = 0;
    bool hasMistake = false;
    int totalRepeats = 0;
    int totalPoints = 0;
    QString lessonStartDayTime;   // "MM/dd/yyyy"
    QString lessonStartMonthTime; // "MM/yyyy"
};

// What the lesson-over screen is handed.
struct LessonOutcome {
    int accuracyRate = 0;
    int mistakeAmount = 0; // clamped to the counted correct answers
    int lessonPointsXP = 0;
    bool hasCrown = false;
    int crystalAmount = 0;
};

// Turns a finished lesson into the learner's lasting progress: accuracy, the daily exercise and
// goal, the streak, the interval-test unlock, ratings, statistics, points, crown and crystals;
// then saves the profile. The upload that follows the save is the caller's.
namespace LessonEnd {
// (correct - mistakes) x 100 / correct with the mistakes clamped to correct; 0 without a correct answer.
int AccuracyRate(int correctAnswers, int mistakeAmount);
LessonOutcome StopLesson(const LessonCounters& counters, const QDateTime& now);
} // namespace LessonEnd
