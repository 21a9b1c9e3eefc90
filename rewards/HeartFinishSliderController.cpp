/*
 * Drives the out-of-hearts panel on top of the slide and close steps of HeartSliderPanel. Button
 * states are copies of the profile taken by UpdateButtons, while the ad and the refill check the
 * profile again when tapped. Results go back to the lesson through the bar, and m_leaving carries
 * the no-thanks choice across the closing slide.
 */
#include "HeartFinishSliderController.h"

#include "HeartAdvContoller.h"
#include "HeartButtons.h"
#include "Hearts.h"
#include "LessonHearts.h"
#include "Player.h"
#include "Refills.h"
#include "RewardedVideo.h"

#include <QPointer>

int HeartFinishSliderController::RefillPrice() { return Hearts::refillPrice; }

void HeartFinishSliderController::OnShow()
{
    // Clears a choice left by a slide that never finished, which would otherwise open the leave
    // popup at the next close.
    m_leaving = false;
    // The states are set before the base class emits opening, so the panel slides in with current
    // values.
    UpdateButtons();
    HeartSliderPanel::OnShow();
}

void HeartFinishSliderController::UpdateButtons()
{
    const HeartPanelButtons b = HeartButtons::PanelButtons();
    m_premium = b.switchShown;
    m_crystals = QString::number(Player::profile.gameSettings.crystals);
    m_tv = b.adEnabled;
    m_refill = b.refillEnabled;
    emit buttonsChanged();
}

void HeartFinishSliderController::btnTv()
{
    // The heart count decides, not the button drawn for an older one.
    if (!Usable() || !HeartButtons::PanelButtons().adEnabled)
        return;
    LessonBarHearts* bar = Bar();
    auto* heartAdv = bar ? qobject_cast<HeartAdvContoller*>(bar->HeartAdvController()) : nullptr;
    if (!heartAdv)
        return;
    heartAdv->PlayHeartAd([panel = QPointer<HeartFinishSliderController>(this)] {
        if (panel)
            panel->CloseReward();
    });
}

void HeartFinishSliderController::Refill()
{
    if (!Usable())
        return;
    Ui::Tap();
    if (!Refills::RefillForCrystals())
        return;
    RewardedVideo::PlayRewardSound();
    UpdateButtons();
    if (LessonBarHearts* bar = Bar())
        bar->UpdateHearts();
}

void HeartFinishSliderController::NoThanks()
{
    if (!Usable())
        return;
    Ui::Tap();
    // Set before Close, because Closed reads it once the slide has ended. A membrane tap leaves it
    // false and so brings no popup.
    m_leaving = true;
    Close();
}

void HeartFinishSliderController::CloseReward()
{
    if (LessonBarHearts* bar = Bar()) {
        bar->UpdateHearts();
        bar->CloseHeartFinishSlider();
    }
}

void HeartFinishSliderController::Closed()
{
    // Reads and clears the flag in one step, so one no-thanks opens the popup once.
    if (!std::exchange(m_leaving, false))
        return;
    if (LessonBarHearts* bar = Bar()) {
        bar->UpdateHearts();
        bar->ShowPopupLeaveWithoutSave();
    }
}
