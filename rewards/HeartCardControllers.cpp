#include "HeartCardControllers.h"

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
    if (Refills::RefillForCrystals() && shopController) {
        shopController->UpdateTotalCrystals();
        if (HeaderHearts* header = shopController->Header())
            header->UpdateHearts();
        shopController->UpdateCrystalListeners();
    }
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

void FreeHeartController::CloseReward()
{
    if (shopController) {
        if (HeaderHearts* header = shopController->Header())
            header->UpdateHearts();
        shopController->UpdateCrystalListeners();
    }
    UpdateButtons();
}
