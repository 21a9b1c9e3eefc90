/*
 * Runs the gift overlay from its slide in to its single use, with m_spent keeping a used overlay
 * from returning.
 */
#include "UnlimitedHeartsController.h"

#include "LessonHearts.h"
#include "RewardedVideo.h"

void UnlimitedHeartsController::OnShow()
{
    if (m_spent) {
        Hide();
        return;
    }
    BringToFront();
    SwitchDesign();
    Show();
}

void UnlimitedHeartsController::Show()
{
    if (!IsShown()) {
        ScreenController::Show(); // runs OnShow, which comes back here
        return;
    }
    RewardedVideo::PlayRewardSound();
    emit slideIn();
}

void UnlimitedHeartsController::StartLesson()
{
    if (m_spent || !IsShown())
        return;
    // Set before the lesson starts, so a second tap during the slide out stops at the check above.
    m_spent = true;
    Ui::Tap();
    if (auto* lesson = qobject_cast<LessonQuestions*>(lessonController))
        lesson->PlayNewQuestion();
    m_ellipse = false;
    emit overlayChanged();
    emit slideOut();
}

void UnlimitedHeartsController::SlideOutFinished() { Hide(); }
