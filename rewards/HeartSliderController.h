#pragma once

#include "HeaderSliderController.h"

class HeartAdvContoller;
Q_MOC_INCLUDE("HeartAdvContoller.h")

// The five-heart slider (HeartSlider.qml): the balance, the heart count or the full-hearts
// message, when the next heart comes, and four ways to hearts: a practice lesson for one heart,
// a rewarded ad for one heart, a full refill for crystals and the switch to unlimited mode.
class HeartSliderController : public HeaderSliderController {
    Q_OBJECT
    QML_ELEMENT
    // The hub's ad heart panel, through which the ad button starts its video.
    Q_PROPERTY(HeartAdvContoller* heartAdvContoller MEMBER heartAdvContoller NOTIFY heartAdvContollerChanged)
    Q_PROPERTY(int hearts READ Hearts NOTIFY sliderChanged)          // heartMsg2's "heartamount"
    Q_PROPERTY(bool fullHearts READ FullHearts NOTIFY sliderChanged) // heartMsg, else heartMsg2
    // hint2Txt's "nexthour": the key of the hours to the next heart ("IN_1_HOUR" ...).
    Q_PROPERTY(QString nextHourKey READ NextHourKey NOTIFY sliderChanged)
    Q_PROPERTY(bool adEnabled READ AdEnabled NOTIFY sliderChanged)         // btnTv
    Q_PROPERTY(bool refillEnabled READ RefillEnabled NOTIFY sliderChanged) // btnRefill
    Q_PROPERTY(int refillPrice READ RefillPrice CONSTANT)                  // germTxt

public:
    using HeaderSliderController::HeaderSliderController;

    QPointer<HeartAdvContoller> heartAdvContoller;

    int Hearts() const { return m_hearts; }
    bool FullHearts() const { return m_fullHearts; }
    QString NextHourKey() const { return m_nextHourKey; }
    bool AdEnabled() const { return m_adEnabled; }
    bool RefillEnabled() const { return m_refillEnabled; }
    static int RefillPrice();

    // The timed refill through the header, then the look and the buttons.
    void OnShow() override;

    Q_INVOKABLE void UpdateButtons();
    Q_INVOKABLE void UpdateNextHeartTime();
    // The practice button: the slider closes and the earn-a-heart lesson starts.
    Q_INVOKABLE void Practice();
    // The refill button: 350 crystals for five hearts; the slider stays open. Does nothing but
    // redraw when the balance or the hearts no longer allow it (a second tap, a stale button).
    Q_INVOKABLE void Refill();
    // The ad button: one heart for a video, through the ad heart panel, with CloseReward as its
    // continue action. Nothing while hearts are full (a second tap, a stale button).
    Q_INVOKABLE void WatchAd();
    // The continue action of an ad started here: the header's count, then the slider closes.
    Q_INVOKABLE void CloseReward();
    // The switch button: unlimited mode, and the header puts the unlimited-mode slider here.
    Q_INVOKABLE void EnableUnlimitedMode();

signals:
    void heartAdvContollerChanged();

private:
    int m_hearts = 0;
    bool m_fullHearts = false;
    QString m_nextHourKey = QStringLiteral("IN_4_HOUR");
    bool m_adEnabled = false;
    bool m_refillEnabled = false;
};
