/*
 * Keeps the next lesson in static fields shared by the whole program, so there is one job at a
 * time and a new one replaces it. The constants in JobNames are the texts that tell the kinds of
 * lesson apart.
 */
#pragma once

#include <QString>

// The next lesson: its kind, its exercise index or dictionary id, and whether it costs hearts.
class StudyJob {
public:
    // Set the three fields together through CreateNewJob: writing one alone pairs it with values
    // of the previous job.
    static QString name;
    static int id;
    static bool unlimitedMode;

    static void CreateNewJob(const QString& jobName, bool jobUnlimitedMode, int jobId);
    static void ResetForTests();
};

// Job names.
namespace JobNames {
inline const QString DailyExercise = QStringLiteral("start_daily_exercise");
inline const QString RepeatExercise = QStringLiteral("start_repeat_exercise");
inline const QString RepeatAppWords = QStringLiteral("start_repeat_app_words");
inline const QString LearnAppWords = QStringLiteral("start_learn_app_words");
inline const QString EarnFreeHeart = QStringLiteral("start_earn_free_heart");
inline const QString RepeatUserDictionary = QStringLiteral("start_repeat_user_dictionary");
inline const QString LearnUserDictionary = QStringLiteral("start_learn_user_dictionary");
inline const QString RepeatAppDictionary = QStringLiteral("start_repeat_app_dictionary");
inline const QString LearnAppDictionary = QStringLiteral("start_learn_app_dictionary");
inline const QString FixMistakesLesson = QStringLiteral("start_fix_mistakes_lesson");
} // namespace JobNames
