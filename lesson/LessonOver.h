#pragma once

#include <QString>

// Where the lesson-over screen's buttons lead.
enum class LessonOverRoute {
    Countdown, // a new study job is recorded: the countdown backdrop starts the next lesson
    Game,      // back to the hub
};

// The decisions of the lesson-over screen that are not looks.
namespace LessonOver {
inline constexpr int kAccuracySegments = 20;
// Segments of the accuracy bar that light up: p x 20 / 100 (99 lights 19, 4 none).
int LitSegments(int accuracyPercentage);
// "Lesson" records the next daily exercise, "RepeatExercise" the same again, "FreeHeartExercise"
// the earn-a-heart job; any other name goes back to the hub.
LessonOverRoute ContinueWithSceneNoAdv(const QString& sceneName);
// The lesson's copy of the free-refill flag, once set, reaches the profile (saved).
void KeepFreeRefillUsed(bool lessonFlag);
} // namespace LessonOver
