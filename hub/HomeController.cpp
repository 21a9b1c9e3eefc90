/*
 * Redraws the home panel on showing, switches panels by button name and takes the study button to
 * a lesson. Showing reads the date and the mistake count afresh, stores them and signals QML to
 * read them again. StartStudy hands the gate two ways on: one is ContinueWithStudy, the other an
 * ad offer that can lead to the same method.
 */
#include "HomeController.h"

#include "DateLine.h"
#include "FooterController.h"
#include "HeartsInterfaces.h"
#include "Player.h"
#include "StudyStart.h"
#include "Words.h"
#include "platform/Localization.h"
#include "platform/Services.h"

#include <QMetaObject>

void HomeController::OnShow()
{
    SwitchDesign();
    emit scrollToTop();
    Ui::SlowNavigation(this);
    SetUserDate();
    ShowMistakeButton();
}

ScreenController* HomeController::TargetOf(const QString& button) const
{
    if (button == QLatin1String("exercisesSceneBtn"))
        return exercisesScene;
    if (button == QLatin1String("dictionariesSceneBtn"))
        return dictionariesScene;
    if (button == QLatin1String("leaderboardSceneBtn"))
        return leaderboardScene;
    if (button == QLatin1String("progressSceneBtn"))
        return progressScene;
    if (button == QLatin1String("settingsSceneBtn"))
        return settingsScene;
    if (button == QLatin1String("shopSceneBtn"))
        return shopScene;
    return nullptr;
}

void HomeController::Navigate(const QString& button)
{
    if (button == QLatin1String("studySceneBtn")) {
        StartStudy();
        return;
    }
    if (ScreenController* target = TargetOf(button))
        FooterController::SwitchPanel(Own(), target);
}

void HomeController::SetUserDate()
{
    // The date is taken once, so weekday, month and day agree even when midnight passes during the
    // call.
    const QDate today = Words::Now().date();
    const Localization* texts = Services::Texts();
    const QString language = texts ? texts->Language() : QStringLiteral("en");
    m_userDate = DateLine::UserDate(Ui::Tr(DateLine::WeekdayKey(today)), Ui::Tr(DateLine::MonthKey(today)), today, language);
    emit userDateChanged();
}

void HomeController::ShowMistakeButton()
{
    const Mistakes& mistakes = Player::profile.gameSettings.mistakes;
    const int n = static_cast<int>(mistakes.list.size());
    m_fixMistakesShown = n > 0;
    // The literal goes with maxAmount: a count equal to the limit still shows as a number, one
    // above it shows the fixed text.
    m_fixMistakesAmount = n > mistakes.maxAmount ? QStringLiteral("99+") : QString::number(n);
    emit mistakesChanged();
}

void HomeController::ChangeMode()
{
    // The option flips before the three SwitchDesign calls, so each runs with the new mode in
    // place. Camera and header are plain QObjects called by method name: renaming their
    // SwitchDesign still compiles, but the call then fails at run time.
    if (Player::IsOptionEnabled(QStringLiteral("nightmode")) == 1)
        Player::DisableOption(QStringLiteral("nightmode"));
    else
        Player::EnableOption(QStringLiteral("nightmode"));
    if (cameraController)
        QMetaObject::invokeMethod(cameraController, "SwitchDesign");
    if (profileHeaderController)
        QMetaObject::invokeMethod(profileHeaderController, "SwitchDesign");
    SwitchDesign();
}

void HomeController::StartStudy()
{
    Ui::Tap();
    // The callbacks capture this, so the controller must still exist when one of them runs.
    StudyStart::Gate(profileHeaderController, [this] { ContinueWithStudy(); }, [this] { ContinueWithAd(); });
}

void HomeController::ContinueWithStudy()
{
    Ui::Crumb(QStringLiteral("ContinueWithStudy 1"));
    Own()->Hide();
    Ui::Crumb(QStringLiteral("ContinueWithStudy 2"));
    // The exercise is picked before the countdown scene shows, so the choice is already made when
    // its Show runs.
    Words::SetRandomExerciseId();
    Ui::Crumb(QStringLiteral("ContinueWithStudy 3"));
    if (fakeLessonCountdownScene)
        fakeLessonCountdownScene->BringToFront();
    Ui::Crumb(QStringLiteral("ContinueWithStudy 4"));
    if (fakeLessonCountdownScene)
        fakeLessonCountdownScene->Show();
    Ui::Crumb(QStringLiteral("ContinueWithStudy 5"));
}

void HomeController::ContinueWithAd()
{
    // The second callback only leaves a crumb: on that path nothing here hides the panel or picks
    // an exercise.
    StudyStart::OfferAd(advertisingController, [this] { ContinueWithStudy(); },
                        [] { Ui::Crumb(QStringLiteral("ContinueWithStudy 0")); });
}

void HomeController::StartMistakeLesson()
{
    Ui::Tap();
    Words::StartFixMistakesLesson();
    StudyStart::ShowCountdown(nullptr, fakeLessonCountdownScene);
}
