/*
 * Puts HeartAdPanel's rules on screen: each button hides the panel before the rules act, and a
 * completed video brings it back through onRewarded. OnShow copies the heart count and the
 * earn-more state for QML.
 */
#include "HeartAdvContoller.h"

#include "LessonHearts.h"
#include "Player.h"
#include "RewardedVideo.h"

HeartAdvContoller::HeartAdvContoller(QObject* parent)
    : ScreenController(parent), m_rules(RewardedVideo::For(this))
{
    m_rules.onRewarded = [this] {
        RewardedVideo::PlayRewardSound();
        // A panel already up is refreshed in place, since its copied values are out of date after
        // the reward.
        if (IsShown())
            OnShow();
        else
            Show();
    };
}

void HeartAdvContoller::PlayHeartAd(Action newContinueAction)
{
    Ui::Tap();
    Hide();
    m_rules.PlayHeartAd(std::move(newContinueAction));
}

void HeartAdvContoller::GiveHeart(bool completed) { m_rules.GiveHeart(completed); }

void HeartAdvContoller::btnEarnMore()
{
    // Asks the rules again, as m_earnMore dates from the last OnShow.
    if (!HeartAdPanel::CanEarnMore())
        return;
    Ui::Tap();
    Hide();
    m_rules.EarnMore();
}

void HeartAdvContoller::nothanks()
{
    Ui::Tap();
    Hide();
    m_rules.NoThanks();
}

void HeartAdvContoller::CloseReward(QObject* progressBarController)
{
    nothanks();
    // A null or unsuitable object skips only the bar's part.
    if (auto* bar = qobject_cast<LessonBarHearts*>(progressBarController)) {
        bar->UpdateHearts();
        bar->CloseHeartFinishSlider();
    }
}

void HeartAdvContoller::OnShow()
{
    BringToFront();
    Ui::SwitchDesign();
    m_hearts = QString::number(Player::profile.gameSettings.hearts);
    m_earnMore = HeartAdPanel::CanEarnMore();
    emit panelChanged();
}
