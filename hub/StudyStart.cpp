/*
 * Carries a lesson's start as a callback through the hearts gate: Gate runs it, stops at the
 * header or calls offerAd, and OfferAd hands it to the offer or runs it itself.
 */
#include "StudyStart.h"

#include "HeartsInterfaces.h"
#include "ScreenController.h"
#include "StudyGate.h"

#include <QVariant>

namespace StudyStart {

void Gate(QObject* profileHeaderController, const std::function<void()>& go, const std::function<void()>& offerAd)
{
    switch (StudyGate::Decide()) {
    case GateDecision::Go:
        go();
        return;
    case GateDecision::NoHeartSlider:
        // Without a header of this type nothing is shown, and the lesson still does not start.
        if (auto* header = qobject_cast<HeaderHearts*>(profileHeaderController))
            header->ShowNoHeartSlider();
        return;
    case GateDecision::OfferAd:
        offerAd();
        return;
    }
}

void OfferAd(ScreenController* advertisingController, const std::function<void()>& go,
             const std::function<void()>& beforeOffer)
{
    StudyAdOffer* offer = nullptr;
    if (advertisingController) {
        advertisingController->BringToFront();
        advertisingController->Show();
        offer = qobject_cast<StudyAdOffer*>(advertisingController->property("adWatchOfferController").value<QObject*>());
    }
    // Runs with or without an overlay, and before go can be called on either path below.
    if (beforeOffer)
        beforeOffer();
    if (offer)
        offer->Show(go);
    else
        go();
}

void ShowCountdown(ScreenController* from, ScreenController* fakeLessonCountdownScene)
{
    if (from)
        from->Hide();
    if (fakeLessonCountdownScene) {
        fakeLessonCountdownScene->BringToFront();
        fakeLessonCountdownScene->Show();
    }
}

} // namespace StudyStart
