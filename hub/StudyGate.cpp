/*
 * Chooses between starting a lesson, the no-hearts slider and the ad offer, and records starts as
 * study jobs. Decide records nothing itself, so callers do that separately.
 */
#include "StudyGate.h"

#include "Hearts.h"
#include "Player.h"
#include "StudyJob.h"

namespace StudyGate {

GateDecision Decide()
{
    if (Hearts::isUnlimitedMode())
        return GateDecision::Go;
    const int hearts = Player::profile.gameSettings.hearts;
    if (hearts >= Hearts::maxAmount)
        return GateDecision::Go;
    if (hearts <= 0)
        return GateDecision::NoHeartSlider;
    // Reached only with some hearts but fewer than the maximum. The draw may differ between calls,
    // so ask once per start.
    return Hearts::isWatchAdOfferTime() ? GateDecision::OfferAd : GateDecision::Go;
}

void RecordDailyExercise(int exerciseId)
{
    StudyJob::CreateNewJob(JobNames::DailyExercise, Hearts::isUnlimitedMode(), exerciseId);
}

void RecordRepeatWords() { StudyJob::CreateNewJob(JobNames::RepeatAppWords, Hearts::isUnlimitedMode(), -1); }

void RecordLearnWords() { StudyJob::CreateNewJob(JobNames::LearnAppWords, Hearts::isUnlimitedMode(), -1); }

void RecordEarnOneHeart() { StudyJob::CreateNewJob(JobNames::EarnFreeHeart, true, -1); }

} // namespace StudyGate
