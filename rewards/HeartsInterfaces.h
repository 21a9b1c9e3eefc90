#pragma once

#include <QtPlugin>

#include <functional>

// What the hub's profile header offers the heart panels that drop from it, the shop's cards and
// the dictionary pages' study buttons.
// The header's controller implements it (Q_INTERFACES); the panels hold the header as a QObject
// and reach it with qobject_cast<HeaderHearts*>, so that rewards/ never links the hub.
class HeaderHearts {
public:
    virtual ~HeaderHearts() = default;
    // The timed heart refill (four hours a heart up to five).
    virtual void FillFreeHearts() = 0;
    // Redraws the header's heart text ("∞" in unlimited mode).
    virtual void UpdateHearts() = 0;
    virtual void CloseHeartSlider() = 0;
    virtual void ClosePremiumSlider() = 0;
    // The stop branch of the study start gate: no hearts in five-heart mode.
    virtual void ShowNoHeartSlider() = 0;
    virtual void CloseNoHeartSlider() = 0;
    // The no-hearts slider gives way to the five-heart slider.
    virtual void ShowEarnHeartOptions() = 0;
    // Closes the five-heart slider and starts the earn-a-heart lesson.
    virtual void StartEarnHeartExercise() = 0;
    virtual void EnableUnlimitedMode() = 0;
    virtual void DisableUnlimitedMode() = 0;
};
#define HeaderHearts_iid "wordsapp.HeaderHearts/1.0"
Q_DECLARE_INTERFACE(HeaderHearts, HeaderHearts_iid)

// The rewarded-ad offer before a study, which the study start gate shows. Its controller (the
// advertising overlay's `adWatchOfferController`) implements it.
class StudyAdOffer {
public:
    virtual ~StudyAdOffer() = default;
    // Shows the offer and keeps the continuation that starts the study.
    virtual void Show(std::function<void()> continueWithStudy) = 0;
};
#define StudyAdOffer_iid "wordsapp.StudyAdOffer/1.0"
Q_DECLARE_INTERFACE(StudyAdOffer, StudyAdOffer_iid)
