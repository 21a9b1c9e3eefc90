#pragma once

#include "ScreenController.h"

#include <QPointer>

class AdWatchOfferController;
Q_MOC_INCLUDE("AdWatchOfferController.h")

// The hub's overlay of the ad-reward popups (AdvertisingOverlay.qml): the ad offer before a study
// and the chest's reward panel. Shown, it comes to the front of its siblings.
class AdvertisingController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AdWatchOfferController* adWatchOfferController READ AdWatchOffer WRITE SetAdWatchOffer NOTIFY panelsChanged)
    // The chest's reward panel, placed by the shop.
    Q_PROPERTY(ScreenController* crystalInChestController MEMBER crystalInChestController NOTIFY panelsChanged)

public:
    using ScreenController::ScreenController;

    AdWatchOfferController* AdWatchOffer() const { return m_offer; }
    void SetAdWatchOffer(AdWatchOfferController* offer);

    ScreenController* crystalInChestController = nullptr;

    void OnShow() override { BringToFront(); }

signals:
    void panelsChanged();

private:
    QPointer<AdWatchOfferController> m_offer;
};
