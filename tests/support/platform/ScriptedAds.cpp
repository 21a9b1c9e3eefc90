/*
 * Plays out rewarded ads by reporting scripted results to the caller's callback.
 */
#include "platform/ScriptedAds.h"

#include <QTimer>

void ScriptedAds::Show(std::function<void(bool completed)> done)
{
    ++shows_;
    if (manual_) {
        pending_ = std::move(done);
        return;
    }
    const bool completed = results_.isEmpty() ? true : results_.dequeue();
    QTimer::singleShot(0, [done = std::move(done), completed] { if (done) done(completed); });
}

void ScriptedAds::Complete(bool completed)
{
    // Emptied before the call, so a callback that calls Show again keeps its new pending one.
    auto done = std::exchange(pending_, {});
    if (done)
        done(completed);
}
