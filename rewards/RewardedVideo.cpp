/*
 * Connects the reward panels to the platform's ads service and the audio controller, either of
 * which may be absent.
 */
#include "RewardedVideo.h"

#include "SoundPlayer.h"
#include "Utility.h"
#include "platform/RewardedAds.h"
#include "platform/Services.h"

#include <QObject>
#include <QPointer>

namespace RewardedVideo {

ShowRewardedVideo For(QObject* owner)
{
    // QPointer turns null once owner is destroyed, so the inner callback tests guard when the
    // report comes.
    return [guard = QPointer<QObject>(owner)](std::function<void(bool)> done) {
        RewardedAds* ads = Services::Ads();
        if (!ads) {
            if (done)
                done(false);
            return;
        }
        ads->Show([guard, done = std::move(done)](bool completed) {
            if (guard && done)
                done(completed);
        });
    };
}

void PlayRewardSound()
{
    if (DontDestroy::audioController)
        DontDestroy::audioController->CorrectAnswerSound();
}

} // namespace RewardedVideo
