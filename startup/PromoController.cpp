/*
 * Takes its decision once per instance, on the first show: it stores the launch date, then either
 * opens the lesson countdown directly or gives way to the home screen, depending on the
 * learn-instantly value.
 */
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
        Hide();
        if (home)
            home->Show();
    }
}

void PromoController::StartLesson()
{
    Words::SetRandomExerciseId();
    Hide();
    if (fakeLessonCountdownScene) {
        fakeLessonCountdownScene->BringToFront();
        fakeLessonCountdownScene->Show();
    }
}
