#pragma once

#include "HeartButtons.h"
#include "ScreenController.h"

#include <QPointer>

class ShopController;
Q_MOC_INCLUDE("ShopController.h")

// What the shop's cards share: the shop they sit in, and being shown with it (the scene binds a
// card's `shown` to the shop's), each show the look and then the card's own state.
class ShopCardController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the base of the shop's cards")
    Q_PROPERTY(ShopController* shopController MEMBER shopController NOTIFY shopControllerChanged)

public:
    using ScreenController::ScreenController;

    QPointer<ShopController> shopController;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE virtual void UpdateButtons() {}

signals:
    void shopControllerChanged();
    void cardChanged();
};

// The heart-refill card: five hearts for 350 crystals, with the price in the look for a balance
// that covers it or one that does not, or the full-hearts note.
class HeartRefillController : public ShopCardController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool priceEnough READ PriceEnough NOTIFY cardChanged)       // price_enough shown
    Q_PROPERTY(bool priceNotEnough READ PriceNotEnough NOTIFY cardChanged) // price_notenough shown
    Q_PROPERTY(bool fullHearts READ FullHearts NOTIFY cardChanged)         // fullHearts shown
    Q_PROPERTY(int price READ Price CONSTANT)

public:
    using ShopCardController::ShopCardController;

    bool PriceEnough() const { return m_look == RefillCardLook::PriceEnough; }
    bool PriceNotEnough() const { return m_look == RefillCardLook::PriceNotEnough; }
    bool FullHearts() const { return m_look == RefillCardLook::FullHearts; }
    static int Price();

    void UpdateButtons() override;
    // The full refill; only the redraw when the balance or the hearts no longer allow it (a
    // second tap, a card drawn before the balance changed).
    Q_INVOKABLE void Refill();

private:
    RefillCardLook m_look = RefillCardLook::FullHearts;
};

// The free-heart card: one heart for a rewarded video while hearts are below five, else the
// full-hearts note.
class FreeHeartController : public ShopCardController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool watchAd READ WatchAdShown NOTIFY cardChanged) // watchAdTxt, else fullHearts

public:
    using ShopCardController::ShopCardController;

    bool WatchAdShown() const { return m_watchAd; }

    void UpdateButtons() override;
    Q_INVOKABLE void EnableWatchAd();
    Q_INVOKABLE void DisableWatchAd();
    // watchAdTxt: one heart for a video, through the header's ad heart panel, with CloseReward
    // as its continue action. Nothing but the redraw while hearts are full (a stale card).
    Q_INVOKABLE void WatchAd();
    // The continue action of an ad started here: the header's count and both heart cards.
    Q_INVOKABLE void CloseReward();

private:
    bool m_watchAd = false;
};
