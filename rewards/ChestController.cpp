/*
 * Drives the chest card: ChestCard holds the state and the rules, while this class gives it the
 * current time, runs a one-second timer and signals QML. OnShow picks the offer or the countdown.
 * A claim goes to the countdown without waiting for the video, whose reward arrives later through
 * onRewarded and ShowReward.
 */
#include "ChestController.h"

#include "AdWatchOfferController.h"
#include "AdvertisingController.h"
#include "CrystalsInChestController.h"
#include "Hearts.h"
#include "Player.h"
#include "RewardedVideo.h"
#include "ShopController.h"
#include "Words.h"

ChestController::ChestController(QObject* parent)
    : ScreenController(parent), m_card(RewardedVideo::For(this), &Hearts::Draw)
{
    m_check.setInterval(1000);
    connect(&m_check, &QTimer::timeout, this, &ChestController::NewChestIsAvailable);
    // Every show decides the state afresh and restarts the countdown.
    connect(this, &ScreenController::shownChanged, this, [this] {
        if (!IsShown())
            m_check.stop();
    });
    m_card.onRewarded = [this](int crystals) { ShowReward(crystals); };
}

void ChestController::OnShow()
{
    SwitchDesign();
    if (m_card.Show(Words::Now()) == ChestCard::State::Offer) {
        EnableChestOffer();
    } else {
        DisableChestOffer();
        StartCheck();
    }
}

void ChestController::SwitchDesign() { Ui::SwitchDesign(); }

bool ChestController::IsFreeChestAvailable() const { return FreeChest::IsFreeChestAvailable(Words::Now()); }

void ChestController::EnableChestOffer()
{
    m_check.stop();
    emit cardChanged();
}

void ChestController::DisableChestOffer() { emit cardChanged(); }

void ChestController::NewChestIsAvailable()
{
    // A value means the chest is still spent: 125 seconds left give 2, and the signal goes out
    // only when that number changes, not on each tick. At 119 seconds the result is empty and the
    // card has already set itself back to Offer.
    if (const std::optional<int> minutes = m_card.NewChestIsAvailable(Words::Now())) {
        if (*minutes != m_minutesLeft) {
            m_minutesLeft = *minutes;
            emit cardChanged();
        }
        return;
    }
    EnableChestOffer();
}

void ChestController::StartCheck()
{
    // The first step runs at once so the minutes don't wait a second for the timer. It can itself
    // bring the offer back, in which case the timer must stay off.
    NewChestIsAvailable();
    if (!Offer())
        m_check.start();
}

void ChestController::ClaimChest()
{
    Ui::Tap();
    if (!m_card.ClaimChest())
        return;
    DisableChestOffer();
    StartCheck();
}

void ChestController::GiveCrystals(bool completed) { m_card.GiveCrystals(completed); }

void ChestController::GiveChestReward() { Player::SetFreeChestRequestTime(); }

void ChestController::ShowReward(int crystals)
{
    // The shop's total comes first because the balance has changed even when no panel is there to
    // show it.
    if (shopController)
        shopController->UpdateTotalCrystals();
    auto* panel = advertisingController
                      ? qobject_cast<CrystalsInChestController*>(advertisingController->crystalInChestController)
                      : nullptr;
    if (!panel) {
        qWarning("the chest's crystals are saved, but the scene gave no result panel to show them");
        return;
    }
    panel->SetRandomCrystalAmount(crystals);
    advertisingController->BringToFront();
    advertisingController->Show();
    panel->Hide(); // a result still open shows the new one afresh
    panel->Show();
}
