#pragma once
#include <QObject>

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
