/*
 * Holds the rules behind the exercise cards as functions without state of their own: marks, stars,
 * text keys, estimated minutes, the interval-test lock and the list's counts. Most work on their
 * arguments alone, while the lock and the word checks also read the player's data. Callers pass in
 * the current time.
 */
#include "ExerciseCards.h"

#include "Player.h"
#include "Rounding.h"
#include "TimeFormat.h"
#include "Words.h"

#include <algorithm>

namespace ExerciseCards {

int Stars(int accuracyRate)
{
    if (accuracyRate == 100)
        return 3;
    if (accuracyRate >= 80 && accuracyRate < 100)
        return 2;
    if (accuracyRate >= 50 && accuracyRate < 80)
        return 1;
    return 0;
}

CardMark Mark(bool isFinished, int accuracyRate)
{
    // The finished check comes first, so an open exercise gets the plain hat even with an accuracy
    // of 100.
    if (!isFinished)
        return CardMark::Hat;
    return accuracyRate == 100 ? CardMark::CrownDone : CardMark::HatDone;
}

QString TitleKey(const QString& title)
{
    namespace T = ExerciseTitles;
    if (title == T::NewWords)
        return QStringLiteral("GAME_TITLES_NEW_WORDS");
    if (title == T::IntervalTest)
        return QStringLiteral("GAME_TITLES_INTERVAL_TEST");
    if (title == T::StrugglingWords)
        return QStringLiteral("GAME_TITLES_STRUGGLING_WORDS");
    if (title == T::DictionaryWords)
        return QStringLiteral("GAME_TITLES_DICTIONARY_WORDS");
    if (title == T::PopularWords)
        return QStringLiteral("GAME_TITLES_POPULAR_WORDS");
    return QString();
}

QString StartButtonKey(bool isFinished) { return isFinished ? QStringLiteral("GAME_EXERCSISEREPEAT") : QString(); }

int EstimatedMinutes(std::size_t wordCount)
{
    return RoundHalfToEven(Words::timePerWord * static_cast<float>(wordCount));
}

IntervalLock CheckIntervalLock(const QString& exerciseType, const QDateTime& now)
{
    IntervalLock lock;
    if (exerciseType != ExerciseTitles::TypeIntervalWords)
        return lock;
    const auto unlock = TimeFormat::ParseDateTime(Player::GetIntervalExerciseAccessTime());
    if (!unlock) {
        lock.kind = IntervalLock::NotDoneYet;
        return lock;
    }
    // An unlock time equal to now already counts as reached, so the lock stays Open.
    if (*unlock > now) {
        lock.kind = IntervalLock::Wait;
        const float minutes = static_cast<float>(now.msecsTo(*unlock) / 60000.0);
        // The rounding can reach 0 while the card is still locked: 20 seconds left is 0.33 minutes
        // and gives 0, 90 seconds is 1.5 and gives 2. Callers must therefore test kind, not
        // minutesLeft.
        lock.minutesLeft = RoundHalfToEven(minutes);
    }
    return lock;
}

ExerciseListSummary Summarize(const Exercises& exercises)
{
    ExerciseListSummary s;
    s.total = static_cast<int>(exercises.exerciseList.size());
    s.done = static_cast<int>(std::count_if(exercises.exerciseList.begin(), exercises.exerciseList.end(),
                                            [](const Exercise& e) { return e.isFinished; }));
    s.left = s.total - s.done;
    s.allDone = s.done == s.total;
    return s;
}

bool AppHasOldWords() { return Words::AppHasOldWords(); }

bool AppHasNewWords()
{
    const auto& words = Player::profile.userWords.list;
    // A word counts as new while its n is 1; an empty list gives false.
    return std::any_of(words.begin(), words.end(), [](const LessonWord& w) { return w.n == 1; });
}

} // namespace ExerciseCards
