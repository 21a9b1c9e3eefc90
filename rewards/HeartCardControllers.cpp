/*
 * The shop cards read their state from HeartButtons and hold it in a field for QML, which rereads
 * it on cardChanged. A purchase or a finished ad first changes the profile, then the header and
 * the other cards are refreshed, and last the card redraws itself. The shop pointer may be null,
 * in which case those outside refreshes are skipped.
 */
#include "HeartCardControllers.h"

#include "HeartAdvContoller.h"
#include "Hearts.h"
#include "Refills.h"
#include "ShopController.h"

void ShopCardController::OnShow()
{
    SwitchDesign();
    UpdateButtons();
}

void ShopCardController::SwitchDesign() { Ui::SwitchDesign(); }

// ---- the heart-refill card ------------------------------------------------------------

int HeartRefillController::Price() { return Hearts::refillPrice; }

void HeartRefillController::UpdateButtons()
{
    m_look = HeartButtons::HeartRefillCard();
    emit cardChanged();
}

void HeartRefillController::Refill()
{
    Ui::Tap();
    // The refill is tried before the shop pointer is tested, so a card without a shop still buys
    // the hearts and only skips the refreshes.
    if (Refills::RefillForCrystals() && shopController) {
        shopController->UpdateTotalCrystals();
        if (HeaderHearts* header = shopController->Header())
            header->UpdateHearts();
        shopController->UpdateCrystalListeners();
    }
    // Redrawn after a refusal too, so a card drawn for an older balance gets its current look.
    UpdateButtons();
}

// ---- the free-heart card --------------------------------------------------------------

void FreeHeartController::UpdateButtons()
{
    if (HeartButtons::FreeHeartCardOffersAd())
        EnableWatchAd();
    else
        DisableWatchAd();
}

void FreeHeartController::EnableWatchAd()
{
    m_watchAd = true;
    emit cardChanged();
}

void FreeHeartController::DisableWatchAd()
{
    m_watchAd = false;
    emit cardChanged();
}

void FreeHeartController::WatchAd()
{
    // The heart count is asked again here because m_watchAd may date from an earlier draw.
    if (!HeartButtons::FreeHeartCardOffersAd()) {
        UpdateButtons();
        return;
    }
    QObject* header = shopController ? shopController->profileHeaderController.data() : nullptr;
    // The ad panel is read from the header by property name. A missing header, property or wrong
    // type gives null, and the tap then does nothing.
    auto* heartAdv = header ? qobject_cast<HeartAdvContoller*>(header->property("heartAdvController").value<QObject*>()) : nullptr;
    if (!heartAdv)
        return;
    // The guarded pointer turns the continue action into a no-op if the card is destroyed before
    // the ad ends.
    heartAdv->PlayHeartAd([card = QPointer<FreeHeartController>(this)] {
        if (card)
            card->CloseReward();
    });
}

void FreeHeartController::CloseReward()
{
    if (shopController) {
        if (HeaderHearts* header = shopController->Header())
            header->UpdateHearts();
        shopController->UpdateCrystalListeners();
    }
    UpdateButtons();
}
