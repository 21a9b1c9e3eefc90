/*
 * Shows the chest's crystals and the balance. The amount is set from outside, before the panel is
 * shown; the balance is a copy taken from the profile on each show, so later changes don't reach
 * it.
 */
#include "CrystalsInChestController.h"

#include "Player.h"

void CrystalsInChestController::SetRandomCrystalAmount(int amount)
{
    if (m_amount == amount)
        return;
    m_amount = amount;
    emit panelChanged();
}

void CrystalsInChestController::OnShow()
{
    Ui::SlowNavigation(this);
    SwitchDesign();
    m_crystals = Player::profile.gameSettings.crystals;
    emit panelChanged();
    Player::SaveProfileDataOnLocal();
}

void CrystalsInChestController::SwitchDesign() { Ui::SwitchDesign(); }

void CrystalsInChestController::Close()
{
    Ui::Tap();
    if (advertisingController)
        advertisingController->Hide();
    Hide();
}
