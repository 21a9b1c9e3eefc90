#pragma once

#include "LessonEnd.h"
#include "LessonQuestion.h"
#include "LessonRandom.h"
#include "Records.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

// One entry of the lesson's working buffer.
struct BufferQuestion {
    std::shared_ptr<LessonWord> lessonWord; // shared with the questions asked for it
    int guessed = 0;                        // correct answers in this lesson, 0 to 2
};

// How a lesson begins once its words are prepared.
enum class LessonStart {
    Ready,   // the first question is built
    AllDone, // no word to ask: back to the hub with the all-done message
};

// What the card's next (or remember) button leads to.
enum class CardStep {
    Ignored,               // the button is not enabled, or the lesson already ended
    PlayNextQuestion,      // slide this one out and start the preloaded question
    ShowFreeRefillSlider,  // no hearts in a limited lesson, free refill still open
    ShowHeartFinishSlider, // no hearts, free refill used
    GaveHeartForExercise,  // earn-a-heart lesson over: heart given, its reward panel
    LessonCompleted,       // bookkeeping done: the lesson-over screen with outcome()
};

struct RemoveWordResult {
    bool preloadedReplaced = false; // the preloaded question was for this word and is rebuilt
    CardStep step = CardStep::Ignored;
};

// The state and every decision of one lesson, without any screen: the word buffer, the choice
// of word and question mode, scoring, points, hearts, mistakes, removing and resetting a word,
// the word card's next step and the end bookkeeping. Reads and writes the learner model
// (Player, Words, StudyJob); the random source and the clock are passed in.
//
// One lesson, as the screens drive it:
//   PrepareLesson()                        -> AllDone: back to the hub
//   PlayNewQuestion()                      the question to show (ShowsUnlimitedGiftFirst() may come first)
//   AnimationInFinished(q)                 its slide-in ended: the next one is built
//   q.ChooseAnswer / SetAs... / Skip       the answer; the card opens with q.ShowAnswer()
//   NextQuestionStep(q) or RememberStep(q) PlayNextQuestion -> PlayNewQuestion() again, or the
//                                          out-of-hearts panels, or the end (outcome()).
// Questions are shared: the screens keep the ones they still show; the session drops those it
// no longer needs.
class LessonSession {
public:
    explicit LessonSession(RandomDraw draw = LessonRandom::FromWordsRng(),
                           LessonClock clock = LessonRandom::FromWordsClock());

    // Analytics events ("exercise_completed"); optional.
    std::function<void(const QString& name)> logEvent;

    // ---- start ----
    // The countdown's preparation: the study job's words, the question total, the start day
    // and month, and the first question.
    LessonStart PrepareLesson();
    void SetTotalQuestionsAmount();
    // A job marked unlimited while the learner keeps five hearts opens the gift panel first.
    bool ShowsUnlimitedGiftFirst() const;

    // ---- questions ----
    std::shared_ptr<LessonWord> GetNewWord();
    // Builds the next question, hidden; none (and lessonIsOver) once the words ran out.
    std::shared_ptr<LessonQuestion> PreloadNewQuestion();
    std::shared_ptr<LessonQuestion> CreateRandomQuestionMode(const std::shared_ptr<LessonWord>& word);
    // A question of the given mode for the word: its hidden word, hint button and answers.
    std::shared_ptr<LessonQuestion> BuildQuestion(int mode, const std::shared_ptr<LessonWord>& word);
    // Starts the preloaded question (built now when none is yet); none once the words ran out.
    std::shared_ptr<LessonQuestion> PlayNewQuestion();
    const std::shared_ptr<LessonQuestion>& currentQuestion() const { return current_; }
    const std::shared_ptr<LessonQuestion>& preloadedQuestion() const { return preloaded_; }
    // The end of the slide-in of the question on screen: the new-word card's button starts to
    // act, and the next question is built.
    void AnimationInFinished(LessonQuestion& question);

    // ---- scoring ----
    AnswerEffect AnswerIsCorrect(LessonWord& lessonWord);
    AnswerEffect AnswerIsWrong(LessonWord& lessonWord);
    AnswerEffect SkipQuestion(LessonWord& lessonWord);
    bool IsLessonOver() const { return correctAnswers >= totalQuestions; }
    // Progress fill from 0 to 1.
    double ProgressFraction() const;
    // Takes one heart, never below 0; true when one was taken.
    static bool TakeHeart();

    // ---- the lesson bar ----
    // The earn-a-heart lesson shows the short hearts-only panel.
    bool UsesShortPanel() const;
    // "∞" in a lesson that costs no hearts, else the hearts held.
    QString HeartsText() const;
    // From now on this lesson and every later one cost no hearts (saved).
    void EnableUnlimitedMode();

    // ---- the word card ----
    // The answer card's next button (hearts first, then the lesson's end).
    CardStep NextQuestionStep(LessonQuestion& card);
    // The new-word card's remember button.
    CardStep RememberStep(LessonQuestion& card);
    // The card's remove-word confirmation for its word; then its button is pressed.
    RemoveWordResult RemoveWord(LessonQuestion& card);
    void DeleteDisabledWordsInCustomDic(int lessonWordId);
    void DeleteDisabledWordsInAppDict(int lessonWordId);
    // The card's reset-word confirmation for its word.
    void ResetWordStats(LessonWord& lessonWord);

    // ---- end ----
    LessonOutcome StopLesson();
    void GiveHeartForExercise();
    const LessonOutcome& outcome() const { return outcome_; }
    bool isFinished() const { return finished_; }

    QString CreateAudioFolderPath();
    // The voice folders a question may draw: both voices of the pronunciation with "MIXED".
    QStringList AudioFolderPaths() const;
    int Draw(int lo, int hi) const { return draw_(lo, hi); }

    // ---- state (read by the screens) ----
    std::vector<BufferQuestion> bufferWordList;
    std::shared_ptr<LessonWord> lessonWord; // word of the last preloaded question
    QString lessonStartDayTime;
    QString lessonStartMonthTime;
    int nextWordId = -1;
    int accuracyRate = 0;
    int totalQuestions = 0;
    int totalPoints = 0;
    int totalRepeats = 0;
    int addPoints = 0;
    int correctAnswers = 0;
    bool lessonIsOver = false;
    bool hasMistake = false;
    int mistakeAmount = 0;
    QString audioFolderPath;
    int currentWordKey = 0;
    bool isFreeRefillUsed = false; // the lesson's copy of the profile's flag

private:
    BufferQuestion* findEntry(int wordId);
    void eraseEntry(int wordId);
    bool nothingLeftToPlay() const;
    CardStep finishLesson();

    RandomDraw draw_;
    LessonClock clock_;
    std::shared_ptr<LessonQuestion> current_;
    std::shared_ptr<LessonQuestion> preloaded_;
    LessonOutcome outcome_;
    bool finished_ = false;
};
