#pragma once

#include "Records.h"

#include <QDateTime>
#include <QString>
#include <cstddef>

// The mark on a card's hat: plain while the exercise is open, the done hat once finished, the
// crown for a finished run without a mistake.
enum class CardMark { Hat, HatDone, CrownDone };

// What a tap on an interval-test card meets.
struct IntervalLock {
    enum Kind {
        Open,       // starts like any other card
        NotDoneYet, // its new-words exercise is not finished yet: the not-done-yet popup
        Wait,       // unlocks later: the wait popup with the minutes left
    };
    Kind kind = Open;
    int minutesLeft = 0;
};

// The counts of the list's progress message.
struct ExerciseListSummary {
    int total = 0;
    int done = 0;
    int left = 0;
    bool allDone = false; // also with no exercise at all: the all-done message and the countdown
};

// The decisions of the exercise list and its cards.
namespace ExerciseCards {
// Full stars of a finished card: 3 at exactly 100, 2 from 80, 1 from 50, else 0 (also above 100).
int Stars(int accuracyRate);
CardMark Mark(bool isFinished, int accuracyRate);
// "GAME_TITLES_..." for the five exercise titles; "" for any other title (the text stays as placed).
QString TitleKey(const QString& title);
// A finished card's start button reads "GAME_EXERCSISEREPEAT"; "" keeps the placed text.
QString StartButtonKey(bool isFinished);
// Words::timePerWord per word, rounded half to even: 5 words 2, 7 words 4, 10 words 5.
int EstimatedMinutes(std::size_t wordCount);
// Only "interval_words" cards are locked: until "interval_exercise_access_time" is set (an
// unreadable text counts as unset), and then until that time.
IntervalLock CheckIntervalLock(const QString& exerciseType, const QDateTime& now);
ExerciseListSummary Summarize(const Exercises& exercises);
// The repeat button: some learner word is no longer new; the learn button: some word is new.
// Removed words count.
bool AppHasOldWords();
bool AppHasNewWords();
} // namespace ExerciseCards
