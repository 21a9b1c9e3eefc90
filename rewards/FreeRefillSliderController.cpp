/*
 * Puts the free refill on screen, switching the bar's heart highlight on before the base class
 * shows the panel and off before it closes.
 */
#include "FreeRefillSliderController.h"

#include "LessonHearts.h"
#include "Refills.h"
#include "RewardedVideo.h"

void FreeRefillSliderController::OnShow()
{
    if (LessonBarHearts* bar = Bar())
        bar->SetHeartEllipseShown(true);
    HeartSliderPanel::OnShow();
}

void FreeRefillSliderController::FeelWithFreeHearts()
{
    if (!Usable())
        return;
    Ui::Tap();
    LessonBarHearts* bar = Bar();
    // A local copy, false without a bar; it goes back to the bar only when the refill succeeds.
    bool lessonFlag = bar && bar->IsFreeRefillUsed();
    if (Refills::FeelWithFreeHearts(lessonFlag)) {
        RewardedVideo::PlayRewardSound();
        if (bar) {
            bar->SetFreeRefillUsed(lessonFlag);
            bar->UpdateHearts();
        }
    }
    // Runs after a refused refill too.
    Close();
}

void FreeRefillSliderController::Close()
{
    if (!Usable())
        return;
    if (LessonBarHearts* bar = Bar())
        bar->SetHeartEllipseShown(false);
    HeartSliderPanel::Close();
}
