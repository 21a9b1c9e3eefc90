#pragma once

#include "ScreenController.h"

#include <QPointer>

// The chest's result panel inside the ad overlay (CrystalsInChestPanel.qml): the crystals the
// chest gave and the balance after them, and the continue button.
class CrystalsInChestController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The overlay the panel sits in; Close hides it too.
    Q_PROPERTY(ScreenController* advertisingController MEMBER advertisingController NOTIFY panelChanged)
    // line1's "crystal_amount".
    Q_PROPERTY(int randomCrystalAmount READ RandomCrystalAmount WRITE SetRandomCrystalAmount NOTIFY panelChanged)
    // crystalSmallTxt: the balance, the chest's crystals included.
    Q_PROPERTY(int crystals READ Crystals NOTIFY panelChanged)

public:
    using ScreenController::ScreenController;

    QPointer<ScreenController> advertisingController;

    int RandomCrystalAmount() const { return m_amount; }
    void SetRandomCrystalAmount(int amount);
    int Crystals() const { return m_crystals; }

    // The screen fade, the look, the balance and the amount; the profile saved.
    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    // The continue button: the overlay and the panel hidden.
    Q_INVOKABLE void Close();

signals:
    void panelChanged();

private:
    int m_amount = 0;
    int m_crystals = 0;
};
