#pragma once
#include "platform/RewardedAds.h"

#include <QQueue>

#include <functional>

// Test double: each Show() takes the next scripted result (default: completed), reported on the
// next event-loop turn, or held until Complete() when manual.
class ScriptedAds : public RewardedAds {
public:
    void Start() override { ++starts_; }
    bool IsReady() const override { return ready_; }
    void Show(std::function<void(bool completed)> done) override;

    void Push(bool completed) { results_.enqueue(completed); }
    void SetReady(bool ready) { ready_ = ready; }
    void SetManual(bool manual) { manual_ = manual; }
    // Reports the held ad (manual mode).
    void Complete(bool completed);
    int Shows() const { return shows_; }
    int Starts() const { return starts_; }
    bool Pending() const { return bool(pending_); }

private:
    QQueue<bool> results_;
    std::function<void(bool)> pending_;
    bool ready_ = true;
    bool manual_ = false;
    int shows_ = 0;
    int starts_ = 0;
};
