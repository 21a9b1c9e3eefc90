#pragma once

// The rule every lesson started from the hub passes before it is set up.
enum class GateDecision {
    Go,           // start the lesson now
    NoHeartSlider, // five-heart mode with no hearts: the header's no-hearts slider, nothing started
    OfferAd,      // 1 to 4 hearts and the ad-offer draw came out: the rewarded-ad offer first
};

// The hub's starts and the study jobs they record. Every recorded job carries the learner's
// hearts mode, except the earn-a-heart start, which is always unlimited.
namespace StudyGate {
// Unlimited mode or five hearts and more: go. No hearts: the slider. Otherwise the ad-offer
// draw (Hearts::isWatchAdOfferTime, 29 in 100) decides between the offer and go.
GateDecision Decide();

// A daily exercise card, before the gate: "start_daily_exercise" with the card's index.
void RecordDailyExercise(int exerciseId);
// The repeat and learn buttons' go actions: "start_repeat_app_words" / "start_learn_app_words", id -1.
void RecordRepeatWords();
void RecordLearnWords();
// The earn-a-heart start, without the gate: "start_earn_free_heart", unlimited, id -1.
void RecordEarnOneHeart();
} // namespace StudyGate
