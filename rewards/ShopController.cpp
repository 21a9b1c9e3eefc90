/*
 * Refreshes the shop panel when it is shown, and lets the scene redraw the balance and heart cards
 * or switch tabs.
 */
#include "ShopController.h"

#include "FooterController.h"
#include "HeartCardControllers.h"
#include "Player.h"

HeaderHearts* ShopController::Header() const { return qobject_cast<HeaderHearts*>(profileHeaderController.data()); }

void ShopController::OnShow()
{
    SwitchDesign();
    emit scrollToTop();
    Ui::SlowNavigation(this);
    UpdateTotalCrystals();
}

void ShopController::SwitchDesign() { Ui::SwitchDesign(); }

void ShopController::UpdateTotalCrystals()
{
    // The balance is a copy of the profile's crystals, so after a change it stays old until this
    // runs again.
    m_crystals = Player::profile.gameSettings.crystals;
    emit crystalsChanged();
}

void ShopController::UpdateCrystalListeners()
{
    if (heartRefillController)
        heartRefillController->UpdateButtons();
    if (freeHeartController)
        freeHeartController->UpdateButtons();
}

void ShopController::OpenScene(ScreenController* scene) { FooterController::SwitchPanel(this, scene); }
