/*
 * Connects the offer's rules, held in AdWatchOffer, to the screen: the buttons and the video's
 * report go straight to the rules, and onRewarded comes back to update the display. The
 * continuation is handed to the rules and not kept here.
 */
#include "AdWatchOfferController.h"

#include "AdvertisingController.h"
#include "Player.h"
#include "RewardedVideo.h"

AdWatchOfferController::AdWatchOfferController(QObject* parent)
    : ScreenController(parent), m_rules(RewardedVideo::For(this))
{
    // A completed video: the heart is saved; the overlay goes (the offer itself stays shown in
    // it) and the continuation runs.
    m_rules.onRewarded = [this] {
        RewardedVideo::PlayRewardSound();
        if (overlay)
            overlay->Hide();
        // OnShow does not run after a reward, so the count is read again here.
        m_hearts = QString::number(Player::profile.gameSettings.hearts);
        emit offerChanged();
    };
}

void AdWatchOfferController::Show(std::function<void()> continueWithStudy)
{
    // With the offer already up, OnShow is called directly so that the count is still refreshed.
    if (IsShown())
        OnShow();
    else
        ScreenController::Show();
    m_rules.Show(std::move(continueWithStudy));
}

void AdWatchOfferController::GiveHeart(bool completed) { m_rules.GiveHeart(completed); }

void AdWatchOfferController::btnEarn()
{
    Ui::Tap();
    m_rules.Earn();
}

void AdWatchOfferController::btnNoThanks()
{
    Ui::Tap();
    m_rules.Decline();
}

void AdWatchOfferController::OnShow()
{
    Ui::SlowNavigation(this);
    Ui::SwitchDesign();
    m_hearts = QString::number(Player::profile.gameSettings.hearts);
    emit offerChanged();
}
