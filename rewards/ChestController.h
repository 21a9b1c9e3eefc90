#pragma once

#include "FreeChest.h"
#include "ScreenController.h"

#include <QPointer>
#include <QTimer>

class AdvertisingController;
class ShopController;
Q_MOC_INCLUDE("AdvertisingController.h")
Q_MOC_INCLUDE("ShopController.h")

// The shop's free-chest card (ChestCard.qml): once an hour a chest of 15 to 29 crystals for a
// rewarded video; between chests the whole minutes until the next one. Shown with the shop (the
// scene binds its `shown` to the shop's).
class ChestController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShopController* shopController MEMBER shopController NOTIFY linksChanged)
    // The ad overlay; its `crystalInChestController` is the result panel.
    Q_PROPERTY(AdvertisingController* advertisingController MEMBER advertisingController NOTIFY linksChanged)
    // descInto and the claim action while true; descTimer and the spent look otherwise.
    Q_PROPERTY(bool offer READ Offer NOTIFY cardChanged)
    // descTimer's "time": the minutes part of the time left.
    Q_PROPERTY(int minutesLeft READ MinutesLeft NOTIFY cardChanged)

public:
    explicit ChestController(QObject* parent = nullptr);

    QPointer<ShopController> shopController;
    QPointer<AdvertisingController> advertisingController;

    bool Offer() const { return m_card.state() == ChestCard::State::Offer; }
    int MinutesLeft() const { return m_minutesLeft; }

    // The look, then the offer when a chest is available, else the countdown.
    void OnShow() override;

    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE bool IsFreeChestAvailable() const;
    Q_INVOKABLE void EnableChestOffer();
    Q_INVOKABLE void DisableChestOffer();
    // One step of the countdown (the card runs it every second while the chest is spent).
    Q_INVOKABLE void NewChestIsAvailable();
    // The claim: the chest spent and its time stored, then the video. Nothing but the tap
    // sound while the card is not offering (a second tap, a card drawn before the last claim).
    Q_INVOKABLE void ClaimChest();
    // The video's report: a completed video of the last claim gives its crystals, once.
    Q_INVOKABLE void GiveCrystals(bool completed);
    // Stores now as the claim time and nothing else.
    Q_INVOKABLE void GiveChestReward();

    bool CheckRunning() const { return m_check.isActive(); }

signals:
    void linksChanged();
    void cardChanged();

private:
    void StartCheck();
    void ShowReward(int crystals);

    ChestCard m_card;
    QTimer m_check;
    int m_minutesLeft = 0;
};
