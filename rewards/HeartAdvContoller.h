#pragma once

#include "RewardedHeart.h"
#include "ScreenController.h"

// The ad heart panel (HeartAdvPanel.qml), once in the hub and once in the lesson. Other panels
// start a rewarded video through PlayHeartAd with a continue action of their own; the panel stays
// hidden while the video runs and shows itself after a completed one with the new heart count,
// its earn-more button (another video, below five hearts) and its no-thanks button (hides it and
// runs the continue action, once).
class HeartAdvContoller : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The heart count beside the small heart.
    Q_PROPERTY(QString heartSmallTxt READ HeartSmallTxt NOTIFY panelChanged)
    // The earn-more button takes taps; its label is dimmed otherwise.
    Q_PROPERTY(bool isEarnMoreEnabled READ IsEarnMoreEnabled NOTIFY panelChanged)

public:
    explicit HeartAdvContoller(QObject* parent = nullptr);

    QString HeartSmallTxt() const { return m_hearts; }
    bool IsEarnMoreEnabled() const { return m_earnMore; }

    // Tap sound, keeps the continue action (may be empty), hides the panel, asks for a video.
    void PlayHeartAd(Action newContinueAction);
    // The video's report.
    void GiveHeart(bool completed);

    // The earn-more button: another video with the same continue action.
    Q_INVOKABLE void btnEarnMore();
    // The no-thanks button: tap sound, the panel hidden, the continue action run.
    Q_INVOKABLE void nothanks();
    // The lesson's no-thanks: as nothanks(), then the bar redraws its hearts and closes its
    // out-of-hearts panel. `progressBarController` is the lesson's bar (LessonBarHearts).
    Q_INVOKABLE void CloseReward(QObject* progressBarController);

    void OnShow() override;

signals:
    void panelChanged();

private:
    HeartAdPanel m_rules;
    QString m_hearts;
    bool m_earnMore = false;
};
