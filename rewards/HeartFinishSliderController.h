#pragma once

#include "HeartSliderPanel.h"

// The lesson's out-of-hearts panel (HeartFinishSlider.qml), once the free refill is used: a heart
// for a rewarded video, a full refill for crystals, the switch to unlimited hearts (placed by the
// scene, on the bar's EnableUnlimitedMode) and no thanks, which offers to leave the lesson.
class HeartFinishSliderController : public HeartSliderPanel {
    Q_OBJECT
    QML_ELEMENT
    // The crystals held.
    Q_PROPERTY(QString germAmountTxt READ GermAmountTxt NOTIFY buttonsChanged)
    // The ad button (btnTv) and the refill button take taps; their texts are dimmed otherwise.
    Q_PROPERTY(bool isTvEnabled READ IsTvEnabled NOTIFY buttonsChanged)
    Q_PROPERTY(bool isRefillEnabled READ IsRefillEnabled NOTIFY buttonsChanged)
    // The switch to unlimited hearts and its hint (five-heart mode only).
    Q_PROPERTY(bool isPremiumShown READ IsPremiumShown NOTIFY buttonsChanged)
    // The crystals a full refill costs.
    Q_PROPERTY(int refillPrice READ RefillPrice CONSTANT)

public:
    using HeartSliderPanel::HeartSliderPanel;

    QString GermAmountTxt() const { return m_crystals; }
    bool IsTvEnabled() const { return m_tv; }
    bool IsRefillEnabled() const { return m_refill; }
    bool IsPremiumShown() const { return m_premium; }
    static int RefillPrice();

    // The hint, the balance and the states of the ad and refill buttons, from the profile.
    Q_INVOKABLE void UpdateButtons();
    // The ad button: a video on the bar's ad heart panel, with CloseReward as its continue action.
    Q_INVOKABLE void btnTv();
    // The refill button: 350 crystals for five hearts, saved; the panel stays open.
    Q_INVOKABLE void Refill();
    // Slides the panel away, then the bar redraws its hearts and opens the leave-lesson popup.
    Q_INVOKABLE void NoThanks();
    // The ad heart panel's continue action: the bar redraws its hearts and closes this panel.
    Q_INVOKABLE void CloseReward();

    void OnShow() override;

signals:
    void buttonsChanged();

protected:
    void Closed() override;

private:
    QString m_crystals;
    bool m_tv = false;
    bool m_refill = false;
    bool m_premium = false;
    bool m_leaving = false;
};
