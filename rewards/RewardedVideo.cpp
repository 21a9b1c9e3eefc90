#include "RewardedVideo.h"

#include "platform/RewardedAds.h"
#include "platform/Services.h"

#include <QPointer>

ShowRewardedVideo RewardedVideo::Source(QObject* owner)
{
    return [guard = QPointer<QObject>(owner)](std::function<void(bool completed)> done) {
        RewardedAds* ads = Services::Ads();
        if (!ads) {
            done(false);
            return;
        }
        ads->Show([guard, done = std::move(done)](bool completed) {
            if (guard)
                done(completed);
        });
    };
}
