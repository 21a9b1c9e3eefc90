#pragma once

#include "LessonRandom.h"
#include "Records.h"

#include <QString>
#include <vector>

// Question kinds: 0 is the new-word card, 1 to 7 the question modes.
namespace QuestionModes {
inline constexpr int NewWord = 0;
inline constexpr int Translation = 1; // translation and picture -> pick the word
inline constexpr int Audio = 2;       // the word, played -> pick the translation
inline constexpr int KnowWord = 3;    // the word, played -> yes or no
inline constexpr int KnowPicture = 4; // translation and picture -> yes or no
inline constexpr int Photo = 5;       // the word, played -> pick the picture
inline constexpr int Fill = 6;        // writing modes: never drawn
inline constexpr int Create = 7;
inline constexpr int ChoiceCount = 4; // answer buttons of a choice question
} // namespace QuestionModes

// One answer button of a choice question.
struct AnswerSlot {
    LessonWord word;    // the right word, or the distractor shown
    bool isCorrect = false;
    QString label;      // "1." to "4.", by position
    bool isRemoved = false; // taken away by a hint
};

// The draws of a question: its mode, its distractors and the order of its answers.
namespace QuestionDraw {
// Modes that show the word's picture (as the question or as the answers).
bool IsPictureMode(int mode);
// The vocabulary's mark of a word that has a picture of its own; words outside the table count as drawable.
bool IsDrawable(int wordId);

// A mode from the weighted list: a draw of 3 or 4 is drawn again while the word is rated
// below mastery, and a picture mode is drawn again for a word without a picture of its own
// (unless the list offers it nothing else).
int DrawQuestionMode(const LessonWord& word, const std::vector<int>& questionModeRandomer, const RandomDraw& draw);

// Up to four distractors from candidates (the learner's words) tried in random order: never the
// question word, a word twice, a word with the same learning-language text, a word of the same
// theme, or a word missing from the vocabulary; in the picture mode never a word without a picture.
std::vector<LessonWord> PrepareRandomWrongWords(const LessonWord& question, int mode,
                                                const std::vector<LessonWord>& candidates, const RandomDraw& draw);

// The answers in button order: the right one at a random position among the answers there are
// (four, or one more than the distractors found), every other button a different distractor.
std::vector<AnswerSlot> LayOutAnswers(const LessonWord& question, const std::vector<LessonWord>& wrongWords,
                                      const RandomDraw& draw);
} // namespace QuestionDraw
