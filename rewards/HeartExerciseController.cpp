/*
 * Fills the reward panel from the profile and then plays its entry. OnShow and Show call each
 * other, and IsShown decides which half runs.
 */
#include "HeartExerciseController.h"

#include "HeartButtons.h"
#include "Player.h"
#include "RewardedVideo.h"

void HeartExerciseController::OnShow()
{
    BringToFront();
    SwitchDesign();
    const HeartExerciseVariant variant = HeartButtons::HeartExercisePanel();
    m_line1 = variant == HeartExerciseVariant::FirstLineWithCount;
    m_heart = variant != HeartExerciseVariant::CongratOnly;
    // In unlimited mode the old count text stays, hidden by m_heart.
    if (m_heart)
        m_hearts = QString::number(Player::profile.gameSettings.hearts);
    emit panelChanged();
    Show();
}

void HeartExerciseController::Show()
{
    // IsShown must already be true when OnShow runs, or the two calls would never end.
    if (!IsShown()) {
        ScreenController::Show(); // runs OnShow, which comes back here
        return;
    }
    RewardedVideo::PlayRewardSound();
    emit slideIn();
}
