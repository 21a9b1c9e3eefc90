/*
 * Links overlay and offer both ways; a replaced offer loses its back link only if it still names
 * this overlay.
 */
#include "AdvertisingController.h"

#include "AdWatchOfferController.h"

void AdvertisingController::SetAdWatchOffer(AdWatchOfferController* offer)
{
    if (m_offer == offer)
        return;
    if (m_offer && m_offer->overlay == this)
        m_offer->overlay = nullptr;
    m_offer = offer;
    if (m_offer)
        m_offer->overlay = this;
    emit panelsChanged();
}
