#pragma once

#include <functional>

class QObject;
class ScreenController;

// The hub's lesson starts around the study start gate (StudyGate::Decide): the stop on the
// header's no-hearts slider, the rewarded-ad offer on the advertising overlay, and the countdown
// backdrop that loads the lesson.
namespace StudyStart {
// Runs the gate: `go` at once, the header's no-hearts slider (through HeaderHearts), or
// `offerAd`.
void Gate(QObject* profileHeaderController, const std::function<void()>& go, const std::function<void()>& offerAd);
// The ad-offer operation: the overlay moves in front and shows, `beforeOffer` runs, and the
// overlay's `adWatchOfferController` (a StudyAdOffer) gets `go` as its continuation. With no
// overlay or no offer on it the study goes at once.
void OfferAd(ScreenController* advertisingController, const std::function<void()>& go,
             const std::function<void()>& beforeOffer = {});
// Hides `from` (when given), brings the countdown backdrop in front and shows it.
void ShowCountdown(ScreenController* from, ScreenController* fakeLessonCountdownScene);
} // namespace StudyStart
