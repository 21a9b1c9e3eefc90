/*
 * Feeds the five-heart slider from the profile and sends its actions to the header, the ad panel
 * and Refills. Showing it first lets the header grant hearts that are due, then copies the profile
 * into the fields that QML reads on sliderChanged. A refill redraws the slider in place, while a
 * finished ad closes it through the header.
 */
#include "HeartSliderController.h"

#include "HeartAdvContoller.h"
#include "HeartButtons.h"
#include "HeartRefill.h"
#include "Hearts.h"
#include "Player.h"
#include "Refills.h"
#include "RewardedVideo.h"
#include "Words.h"

int HeartSliderController::RefillPrice() { return Hearts::refillPrice; }

void HeartSliderController::OnShow()
{
    // Must come before UpdateButtons, or the count and the buttons would miss hearts granted just
    // now.
    if (HeaderHearts* header = Header())
        header->FillFreeHearts();
    SwitchDesign();
    UpdateButtons();
}

void HeartSliderController::UpdateButtons()
{
    const HeartPanelButtons buttons = HeartButtons::PanelButtons();
    ReadCrystals();
    m_hearts = Player::profile.gameSettings.hearts;
    m_fullHearts = buttons.fullHearts;
    if (!m_fullHearts)
        UpdateNextHeartTime();
    m_adEnabled = buttons.adEnabled;
    m_refillEnabled = buttons.refillEnabled;
    // UpdateNextHeartTime may have signalled before the ad and refill states were set, so this
    // last signal is what brings them to QML.
    emit sliderChanged();
}

void HeartSliderController::UpdateNextHeartTime()
{
    const QString key = HeartRefill::NextHeartHintKey(Words::Now());
    // With no period running the last hint stays, and an unchanged key sends no signal.
    if (key.isEmpty() || key == m_nextHourKey)
        return;
    m_nextHourKey = key;
    emit sliderChanged();
}

void HeartSliderController::Practice() { TapThenAskHeader(&HeaderHearts::StartEarnHeartExercise); }

void HeartSliderController::Refill()
{
    Ui::Tap();
    if (Refills::RefillForCrystals()) {
        RewardedVideo::PlayRewardSound();
        if (HeaderHearts* header = Header())
            header->UpdateHearts();
    }
    UpdateButtons();
}

void HeartSliderController::WatchAd()
{
    // A stale button is redrawn instead of playing an ad for a heart that no longer fits.
    if (!HeartButtons::PanelButtons().adEnabled) {
        UpdateButtons();
        return;
    }
    if (!heartAdvContoller)
        return;
    // The slider may be gone when the ad ends, so the callback holds it by a guarded pointer.
    heartAdvContoller->PlayHeartAd([slider = QPointer<HeartSliderController>(this)] {
        if (slider)
            slider->CloseReward();
    });
}

void HeartSliderController::CloseReward()
{
    if (HeaderHearts* header = Header()) {
        header->UpdateHearts();
        header->CloseHeartSlider();
    }
}

void HeartSliderController::EnableUnlimitedMode()
{
    if (HeaderHearts* header = Header())
        header->EnableUnlimitedMode();
}
