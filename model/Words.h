#pragma once

#include "Records.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <random>
#include <utility>
#include <vector>

struct VocabularyWord;

// Exercise titles and types of the daily exercises.
namespace ExerciseTitles {
inline const QString NewWords = QStringLiteral("New words");
inline const QString IntervalTest = QStringLiteral("Interval test");
inline const QString StrugglingWords = QStringLiteral("Struggling words");
inline const QString DictionaryWords = QStringLiteral("Dictionary words");
inline const QString PopularWords = QStringLiteral("Popular words");
inline const QString TypeNewWords = QStringLiteral("new_words");
inline const QString TypeIntervalWords = QStringLiteral("interval_words");
} // namespace ExerciseTitles

// The study scheduler: clock, random source, new-word quota, daily exercises,
// study jobs' word lists and the learner's dictionary list.
class Words {
public:
    // ---- clock ----
    static QDateTime Now();
    static QDateTime SystemNow();
    static void SetClock(std::function<QDateTime()> clock);
    static void ResetClock();

    // ---- state ----
    static QString domain; // base address of the word server
    static constexpr int masteredWordRatio = 8;
    static constexpr float timePerWord = 0.5f;
    static constexpr int newWordsPerDayAmount = 10;
    static std::mt19937 rng; // the one source of every shuffle
    static std::map<QString, int> newWordDownloadList; // "A1".."C1" -> words still wanted
    static std::vector<LessonWord> exerciseWordList;    // the current lesson's words
    // True while exerciseWordList holds the learner's records themselves (fix-mistakes
    // lesson): UpdateExerciseList then also writes through to the learner's list.
    static bool exerciseWordListIsLive;

    // Today's daily exercises; loaded from the store on first use.
    static Exercises& dailyExercises();
    // Weighted list of question modes; built on first use.
    static std::vector<int>& questionModeRandomer();
    // Loads the stored daily exercises and builds the question-mode list, once.
    static void EnsureLoaded();

    // ---- day level ----
    static bool isNewDay();
    static std::map<QString, int>& GetNewWordDownloadList(int daysMultiplicator);
    static void SetLevel(const QString& level);
    static void ScheduleDailyExercises();
    static Exercises& CreateNewAndIntervalExercises(Exercises& dailyExercises);
    static Exercises& CreateExercisesFromStruggling(Exercises& dailyExercises);
    static Exercises& CreateExercisesFromDictionary(Exercises& dailyExercises);
    static Exercises& CreateExercisesFromPopular(Exercises& dailyExercises, int amount);
    static void FillQuestionModeRandomer();

    template <typename T> static void Shuffle(std::vector<T>& list)
    {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            const int k = RandomIndex(n);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    // Uniform integer from 0 to n - 1, drawn from rng.
    static int RandomIndex(int n);

    // ---- study jobs ----
    static void SetRandomExerciseId();
    static void RepeatExercise();
    static void SetFreeHeartExercise();
    static void StartFixMistakesLesson();

    // ---- lesson word lists ----
    static void PrepareDailyExercise();
    static void PrepareRandomRepeatWords(int forceAmount);
    static void PrepareRandomNewWords(int forceAmount);
    static void PrepareRandomUserDicRepeatWords();
    static void PrepareRandomUserDicNewWords();
    static void PrepareRandomAppDicRepeatWords();
    static void PrepareRandomAppDicNewWords();
    static void PrepareFixMistakeLessonWords();
    // Fills exerciseWordList for the current StudyJob (the countdown's table).
    static void PrepareStudyJobWords();

    // ---- upkeep ----
    static LessonWord CopyLessonWord(const LessonWord& lessonWord);
    static void UpdateExerciseList(const LessonWord& lessonWord);
    static void DisableWordLocally(const LessonWord& lessonWord);
    static void UpdateProfileWordList(const std::vector<LessonWord>& studyWordList);
    static bool AddNewVocabularyWord(const VocabularyWord& vocabularyWord);
    static bool AppHasOldWords();

    // ---- the learner's dictionaries ----
    static int GetNewDictionaryId();
    static void UpdateDictionaryInList(const Dictionary& newDictionary);
    static void DeleteDictionaryInList(int dictionaryId);

    static void ResetForTests();
};
