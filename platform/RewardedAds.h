#pragma once
#include <QObject>
#include <QQueue>

#include <functional>

// Rewarded video ads. Show() reports on the interface thread, once per call: completed = true when
// the ad ran to its end.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    virtual void Start() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show(std::function<void(bool completed)> done) = 0;
};

// Desktop stand-in: a short sponsor card with a countdown. It asks the UI to show the card through
// showCard(seconds); the overlay (qml/SponsorCard.qml) counts down and calls Finish(true) when the
// countdown ran out or Finish(false) when the learner closed it. With no overlay connected the card
// counts as closed at once (not completed).
class SponsorCardAds : public QObject, public RewardedAds {
    Q_OBJECT
    Q_PROPERTY(int seconds READ Seconds CONSTANT)
    Q_PROPERTY(bool showing READ IsShowing NOTIFY showingChanged)
public:
    explicit SponsorCardAds(int seconds = 5, QObject* parent = nullptr);

    void Start() override { started_ = true; }
    bool IsReady() const override { return started_ && !done_; }
    void Show(std::function<void(bool completed)> done) override;

    Q_INVOKABLE void Finish(bool completed);
    int Seconds() const { return seconds_; }
    bool IsShowing() const { return bool(done_); }

signals:
    void showCard(int seconds);
    void showingChanged();

private:
    int seconds_;
    bool started_ = false;
    std::function<void(bool)> done_;
};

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
