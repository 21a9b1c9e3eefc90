/*
 * Prepares what follows a lesson: the chosen scene name sets up the next study job and leads to
 * the countdown, while an unknown name leads back to the game.
 */
#include "LessonOver.h"

#include "Player.h"
#include "Words.h"

// Rounds down, so the last segment lights only at 100 percent.
int LessonOver::LitSegments(int accuracyPercentage) { return accuracyPercentage * kAccuracySegments / 100; }

LessonOverRoute LessonOver::ContinueWithSceneNoAdv(const QString& sceneName)
{
    if (sceneName == QLatin1String("Lesson"))
        Words::SetRandomExerciseId();
    else if (sceneName == QLatin1String("RepeatExercise"))
        Words::RepeatExercise();
    else if (sceneName == QLatin1String("FreeHeartExercise"))
        Words::SetFreeHeartExercise();
    else
        return LessonOverRoute::Game;
    return LessonOverRoute::Countdown;
}

void LessonOver::KeepFreeRefillUsed(bool lessonFlag)
{
    // A false flag leaves the stored one as it is.
    if (!lessonFlag)
        return;
    Player::profile.gameSettings.isFreeRefillUsed = true;
    Player::SaveProfileDataOnLocal();
}
