/*
 * Runs one sponsor card at a time: Show() keeps the caller's callback while the overlay counts
 * down, and Finish() takes it back out and answers it once.
 */
#include "platform/RewardedAds.h"

#include <QMetaMethod>
#include <QTimer>

SponsorCardAds::SponsorCardAds(int seconds, QObject* parent) : QObject(parent), seconds_(seconds) {}

void SponsorCardAds::Show(std::function<void(bool completed)> done)
{
    if (done_) {
        // One card at a time: a second request while one shows is answered "not completed".
        QTimer::singleShot(0, this, [done = std::move(done)] { if (done) done(false); });
        return;
    }
    done_ = std::move(done);
    emit showingChanged();
    if (!isSignalConnected(QMetaMethod::fromSignal(&SponsorCardAds::showCard))) {
        QTimer::singleShot(0, this, [this] { Finish(false); });
        return;
    }
    emit showCard(seconds_);
}

void SponsorCardAds::Finish(bool completed)
{
    // Emptied before the signal and the call, so a repeated Finish() does nothing.
    auto done = std::exchange(done_, {});
    if (!done)
        return;
    emit showingChanged();
    done(completed);
}
