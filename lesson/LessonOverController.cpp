/*
 * Holds the values the lesson-over card shows and fills them in two stages. SetResults stores the
 * outcome and opens the screen; OnShow adds the level data and emits opening; PlayWordAudioIE then
 * plays the sound, lights the bar and starts the slide-in.
 */
#include "LessonOverController.h"

#include "Hearts.h"
#include "LessonEnd.h"
#include "LessonOver.h"
#include "SoundPlayer.h"
#include "Utility.h"

void LessonOverController::SetResults(const LessonOutcome& outcome)
{
    m_points = outcome.lessonPointsXP;
    m_crystals = outcome.crystalAmount;
    m_crown = outcome.hasCrown;
    m_accuracy = outcome.accuracyRate;
    // The bar starts dark: m_lit stays 0 until PlayWordAudioIE, so the fill is seen after the
    // opening.
    m_lit = 0;
    emit resultsChanged();
    emit barFilled();
    if (IsShown())
        OnShow();
    else
        Show();
}

void LessonOverController::OnShow()
{
    Ui::SwitchDesign();
    m_level = Levels::GetPlayerLevel();
    m_nextXp = Levels::NextLevelInXP();
    emit resultsChanged();
    emit opening();
    LessonOver::KeepFreeRefillUsed(isFreeRefillUsed);
}

void LessonOverController::PlayWordAudioIE()
{
    if (DontDestroy::audioController)
        DontDestroy::audioController->PlayLessonOverAudio();
    m_lit = LessonOver::LitSegments(m_accuracy);
    emit barFilled();
    emit cardSlideIn();
}

void LessonOverController::ContinueWithSceneNoAdv(const QString& name)
{
    sceneName = name;
    const LessonOverRoute route = LessonOver::ContinueWithSceneNoAdv(name);
    Ui::LoadScene(route == LessonOverRoute::Countdown ? QStringLiteral("Lesson") : QStringLiteral("Game"));
}
