#pragma once

#include "QuestionDraw.h"

#include <QString>
#include <memory>
#include <optional>
#include <vector>

class LessonSession;

enum class AnswerType { Correct, Wrong, Skip };
// "correct", "wrong" or "skip".
QString AnswerTypeName(AnswerType type);

// What the screens show and play for one counted answer.
struct AnswerEffect {
    int addPoints = 0;            // points this answer earned
    bool showPointsPopup = false; // "+" followed by addPoints
    bool heartLost = false;       // a heart was taken: counter and "-1"
    bool playCorrectSound = false;
    bool playWrongSound = false;
};

// An answer or skip the question took.
struct AnswerResult {
    AnswerType type = AnswerType::Skip;
    AnswerEffect effect;
    int pressedSlot = -1; // choice modes: the button pressed
    int rightSlot = -1;   // choice modes: the right button, shown as right after a wrong answer
};

// One hint tap that was taken.
struct HintResult {
    bool playTapSound = false;   // free hint
    bool playWrongSound = false; // paid hint, every tap
    bool heartLost = false;
    bool wordShown = false;      // the question now shows the word
    std::vector<int> removedSlots; // the answer buttons taken away
    bool hintBtnClosed = false;
};

// One question of a lesson: the new-word card (mode 0) or a question mode with its answer card.
// Holds the word asked (shared with the lesson's buffer), the drawn answers, the locks and the
// hint steps, and judges what the learner does with it.
class LessonQuestion {
public:
    LessonQuestion(int mode, std::shared_ptr<LessonWord> lessonWord);

    int mode;
    std::shared_ptr<LessonWord> lessonWord;

    // Choice modes 1, 2 and 5.
    std::vector<LessonWord> randomWrongWords;
    std::vector<AnswerSlot> answers;
    std::vector<int> wrongAnswerList; // buttons of wrong answers still offered
    int rightPosition = -1;

    bool isAnswerBtnEnabled = true;
    bool isSkipBtnEnabled = true;
    bool isQuestionWordShown = true; // modes 2, 3, 5: false shows "****"
    bool isHintBtnEnabled = false;
    bool isFirstHintUsed = false;
    bool isSecondHintUsed = false;
    bool isThirdHintUsed = false;
    bool isNextBtnEnabled = false; // the card's next (or remember) button
    std::optional<AnswerType> answer;

    bool IsChoice() const;
    bool PlaysWord() const; // modes 2, 3 and 5 play the word and have sound buttons
    bool StoresMistakes() const;
    // Title key and the mode type the bar gets.
    QString TitleKey() const;
    QString ModeTypeName() const;

    // Modes 1, 2 and 5: the button at slot; ignored once answered or on a removed button.
    std::optional<AnswerResult> ChooseAnswer(LessonSession& session, int slot);
    // The yes (right) and no (wrong) answers of modes 3 and 4, and the writing modes' verdicts.
    std::optional<AnswerResult> SetAsCorrectAnswer(LessonSession& session);
    std::optional<AnswerResult> SetAsWrongAnswer(LessonSession& session);
    // The bar's skip button while this question is on screen.
    std::optional<AnswerResult> Skip(LessonSession& session);

    // The free hint (UseHint in mode 2, UseHit in 3 and 5, the writing modes' UseHit) and the
    // paid one (UseHit in mode 1, UseHit2 in 2, UseHint2 in 3 and 5); none for a mode without.
    std::optional<HintResult> UseFreeHint(LessonSession& session);
    std::optional<HintResult> UsePaidHint(LessonSession& session);

    // The answer card opens (after the pause, or at once after a skip); true when it shows
    // the lesson as finished.
    bool ShowAnswer(const LessonSession& session);

private:
    std::optional<AnswerResult> judge(LessonSession& session, bool correct, int slot);
    int removeWrongAnswer(LessonSession& session);
    // Steps of the paid hint in order: true shows the word, false removes a wrong answer.
    std::vector<bool> paidSteps() const;
};
