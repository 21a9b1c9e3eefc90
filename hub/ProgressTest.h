#pragma once

#include "Records.h"

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// A uniform integer from lo to hi, both included.
using TestDraw = std::function<int(int lo, int hi)>;

// Whether a progress test can be taken with the learner's words.
enum class TestSheetStatus {
    Ready,
    NoQuestions, // no learner word has a first example with the word inside it
    TooFewWords, // a question has fewer than four other words with a different English text for
                 // its wrong pictures
};

struct TestSheet {
    TestSheetStatus status = TestSheetStatus::NoQuestions;
    TestData data;
};

// The four picture tiles of one question.
struct QuestionTiles {
    int correctSlot = 0;            // 0 to 3
    std::array<int, 4> wordIds{};   // vocabulary index of each tile's picture and caption
    std::vector<LessonWord> randomWrongWords; // the four drawn, in draw order
};

// The progress test's sheet, its pictures, scoring and score records.
namespace ProgressTest {
inline constexpr int testQuestionAmount = 15;
inline constexpr int wrongWordAmount = 4;

// The learner's words (shuffled with Words::Shuffle) whose first example holds " " + the word
// + " " (exact, case-sensitive), at most 15, with the sheet's verdict.
TestSheet PrepareWords();
// The example with every occurrence of the word in bold; the rest is escaped as plain text.
QString BoldSentence(const QString& sentence, const QString& testWord);
// Four distinct learner words other than the tested one, each with a different English text and
// a picture of its own, drawn uniformly over the learner's list. None when fewer than four such words exist: the draw
// never spins.
std::optional<std::vector<LessonWord>> PrepareRandomWrongWords(const TestQuestion& question, const TestDraw& draw);
// The correct slot (0 to 3), then the wrong words; none as above.
std::optional<QuestionTiles> FillQuestion(const TestQuestion& question, const TestDraw& draw);

// (n - mistakes) x 5 / n in whole numbers; 0 for an empty sheet.
float Score(int questions, int mistakes);
// The day's and the month's rows of the start (when present) and the all-time best rise to the
// score when it is higher; the current score becomes it. Saved.
void RecordScore(float score, const QString& testStartDayTime, const QString& testStartMonth);
// 1 for a score up to 1, 2 up to 2, .. 5 up to 5; 0 for a score outside 0 to 5 (awards unchanged).
int AwardBand(float score);
// A score as the screens write it: "0.0".
QString ScoreText(float score);
} // namespace ProgressTest

// One question screen: the first tap counts, and Next (its button or the time-out) fires once.
class TestQuestionScreen {
public:
    enum class Answer { Ignored, Correct, Wrong };
    static constexpr int allowedTime = 60;

    // A tile tapped. A wrong first tap adds a mistake to the sheet.
    Answer Choose(bool correctTile, TestData& sheet);
    // The Next button: only once answered.
    bool PressNext();
    // Leave this screen for the next question or the result: true the first time only.
    bool ShowNextQuestion();
    // The per-frame timer: true when this frame's time-out moves on (once, and only if Next has
    // not fired). An unanswered time-out adds no mistake.
    bool Tick(double frameSeconds);

    bool nextButtonClickable() const { return answered_; }
    int secondsLeft() const { return std::max(allowedTime - secondPassed_, 0); }

private:
    bool isAnswerBtnEnabled_ = true;
    bool answered_ = false;
    bool nextFired_ = false;
    bool isQuestionRemovedByTimer_ = false;
    double timer_ = 0.0;
    int secondPassed_ = 0;
};

// One run of the progress test, from the start button to the result: the sheet, the next
// question to preload, and the scoring at the end.
class ProgressTestRun {
public:
    // A new sheet; the start day and month are taken now. Anything but Ready is shown as a
    // message instead of the countdown.
    TestSheetStatus Start(const QDateTime& now);
    // The sheet entry for the next question screen to preload, none once every one was handed out.
    std::optional<TestQuestion> PreloadNewQuestion();
    // A question's slide-in ended: the next one is preloaded unless it is the last.
    bool PreloadsAfter(const TestQuestion& question) const;
    // After the last question: the score, recorded in the day's, month's and all-time bests (saved).
    float ShowPremiumTestResult();

    TestData testData;
    int currentWordKey = 0;
    QString testStartDayTime; // "MM/dd/yyyy"
    QString testStartMonth;   // "MM/yyyy"
};
