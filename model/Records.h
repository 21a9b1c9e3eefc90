#pragma once

// Learner profile records and the daily exercise records. Plain data with public
// fields; constructors set the state of a new learner.

#include <QString>
#include <vector>

struct LevelData {
    QString level = QStringLiteral("A1");
    int wordAmountA1 = 70;
    int wordAmountA2 = 20;
    int wordAmountB1 = 10;
    int wordAmountB2 = 0;
    int wordAmountC1 = 0; // also covers C2 words
    bool isCustomLevel = false;
    bool operator==(const LevelData&) const = default;
};

// Timing of the new-word exercise pair.
struct NewWords {
    int frequency = 3;  // days between two pairs
    QString lastUse;    // "MM/dd/yyyy 00:00:01" of the last pair, "" = never
    // True when no pair was scheduled yet or frequency days have passed since lastUse.
    bool isUseTime() const;
    // lastUse = today at 00:00:01.
    void SetLastUse();
    bool operator==(const NewWords&) const = default;
};

struct LessonWord {
    int i = 0; // vocabulary id
    int d = 0; // 1 = removed by the learner
    int r = 0; // rating
    int n = 1; // 1 = new
    LessonWord() = default;
    explicit LessonWord(int id) : i(id) {}
    bool operator==(const LessonWord&) const = default;
};

struct UserWordList {
    std::vector<LessonWord> list;
    bool operator==(const UserWordList&) const = default;
};

struct Goal {
    QString date; // "MM/dd/yyyy"
    int taskDone = 0;
    bool isGoalDone = false;
    bool operator==(const Goal&) const = default;
};

struct Daily {
    QString date; // "MM/dd/yyyy"
    int repeats = 0;
    bool operator==(const Daily&) const = default;
};

struct Monthly {
    QString date; // "MM/yyyy"
    int repeats = 0;
    bool operator==(const Monthly&) const = default;
};

struct DailyF {
    QString date;
    float highScore = 0.0f;
    bool operator==(const DailyF&) const = default;
};

struct MonthlyF {
    QString date;
    float highScore = 0.0f;
    bool operator==(const MonthlyF&) const = default;
};

// Sizes of the statistics windows.
inline constexpr int kDailyWindowRows = 7;
inline constexpr int kMonthlyWindowRows = 12;

struct UserStats {
    std::vector<Goal> goalStats;       // 7 rows, oldest first
    std::vector<Daily> dailyStats;     // 7 rows
    std::vector<Monthly> monthlyStats; // 12 rows
    UserStats(); // rows dated from Words::Now()
    bool operator==(const UserStats&) const = default;
};

struct PremiumTest {
    float currentScore = 0.0f;
    float highScore = 0.0f;
    std::vector<DailyF> dailyStats;     // 7 rows
    std::vector<MonthlyF> monthlyStats; // 12 rows
    PremiumTest(); // rows dated from Words::Now()
    bool operator==(const PremiumTest&) const = default;
};

struct Mistake {
    int wordId = 0;
    int questionMode = 0; // 1 translation, 2 sound, 5 picture
    Mistake() = default;
    Mistake(int word, int mode) : wordId(word), questionMode(mode) {}
    bool operator==(const Mistake&) const = default;
};

struct Mistakes {
    std::vector<Mistake> list;
    int maxAmount = 99;
    // Both act on Player::profile's own mistake list, whatever record they are called on.
    void AddNew(const Mistake& mistake);
    void Remove(const Mistake& mistake);
    bool operator==(const Mistakes&) const = default;
};

struct GameSettings {
    QString gameVoice = QStringLiteral("MALE");
    QString gamePronunciation = QStringLiteral("GB");
    int exercise_amount = 4;
    bool isExerciseCountdownEnabled = true;
    int exercise_size = 10;
    LevelData levelData;
    int full_energy = 1;
    int remind_exercises = 1;
    int remind_morning = 1;
    int remind_daytime = 1;
    int remind_evening = 1;
    int remind_weekly = 1;
    NewWords newWords;
    int crowns = 0;
    int hearts = 5;
    int crystals = 500;
    bool isFreeRefillUsed = false;
    bool isFirstMistake = true;
    bool showQuestionWord = true;
    bool isUnlimitedMode = true;
    Mistakes mistakes;
    PremiumTest premiumTest;
    bool operator==(const GameSettings&) const = default;
};

struct Dictionary {
    std::vector<int> wordIds;
    QString name;
    int id = 0;
    int subjectDictionaryId = -1; // -1 = made by the learner, else a built-in dictionary's id
    bool operator==(const Dictionary&) const = default;
};

struct Dictionaries {
    std::vector<Dictionary> list;
    bool operator==(const Dictionaries&) const = default;
};

struct Profile {
    int id = 0;
    QString email;
    QString name = QStringLiteral("Player");
    QString alien;  // learning language, LanguageConfig::learningLanguage
    QString native = QStringLiteral("ru");
    int streak = 0;
    int xp = 0;
    int totalRepeats = 0;
    GameSettings gameSettings;
    UserWordList userWords;
    UserStats userStats;
    std::vector<int> friendList;
    Dictionaries userDictionaries;
    Profile();
    bool operator==(const Profile&) const = default;
};

// Test sheets of the placement and progress tests (memory only).
struct TestQuestion {
    int Id = 0;
    int WordId = 0;
    QString Level;
    QString TestWord;
    QString CorrectTranslation;
    QString UserTranslation;
    bool IsAnsweredCorrect = false;
    QString Sentence;
};

struct TestData {
    std::vector<TestQuestion> list;
    int totalMistakes = 0;
};

// Daily exercises, stored under "daily_exercises".
struct Exercise {
    std::vector<LessonWord> wordList;
    bool isFinished = false;
    int accuracyRate = 0;
    QString title;
    QString exerciseType; // "new_words", "interval_words" or ""
    bool operator==(const Exercise&) const = default;
};

struct Exercises {
    std::vector<Exercise> exerciseList;
    bool operator==(const Exercises&) const = default;
};
