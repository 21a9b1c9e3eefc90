/*
 * Runs the opening of a lesson once. Start either drops the digits or goes straight on; both ways
 * call PrepareLesson before CountdownFinished, which starts the first question only if the
 * preparation succeeded.
 */
#include "LessonCountdownController.h"

#include "LessonController.h"
#include "Player.h"
#include "QuestionModeController.h"

void LessonCountdownController::Start()
{
    if (m_started)
        return;
    m_started = true;
    SwitchDesign();
    if (Player::profile.gameSettings.isExerciseCountdownEnabled)
        StartAnimation();
    else
        StartLessonInstanly();
}

void LessonCountdownController::StartLessonInstanly()
{
    PrepareLesson();
    CountdownFinished();
}

void LessonCountdownController::PrepareLesson()
{
    m_prepared = lessonController && lessonController->PrepareLesson();
}

void LessonCountdownController::StartAnimation()
{
    emit dropDigits();
    PrepareLesson();
}

void LessonCountdownController::CountdownFinished()
{
    // A second call must not start the first question again.
    if (m_finished)
        return;
    m_finished = true;
    emit finishedChanged();
    emit slideOut();
    // m_prepared is true only if lessonController was set, which the call below relies on.
    if (!m_prepared)
        return;
    lessonController->StartFirstQuestion();
}

void LessonCountdownController::SwitchDesign() { Ui::SwitchDesign(); }
