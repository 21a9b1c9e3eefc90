#include "PromoController.h"

#include "Player.h"
#include "Words.h"

void PromoController::OnShow()
{
    if (m_started)
        return;
    m_started = true;
    Player::SetGameFirstLaunchDate();
    if (Player::LearnInstantly() == 1) {
        StartLesson();
    } else {
        Ui::Hide(m_panel);
        Ui::Show(home);
    }
}

void PromoController::StartLesson()
{
    Words::SetRandomExerciseId();
    Ui::Hide(m_panel);
    Ui::BringToFront(fakeLessonCountdownScene);
    Ui::Show(fakeLessonCountdownScene);
}
