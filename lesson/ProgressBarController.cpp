/*
 * Holds copies of the session's points, progress and hearts for the lesson bar, and passes the
 * bar's buttons on to the lesson, its question and the heart panels. The Draw methods copy from
 * the session and emit barChanged, so a change in the session stays off the bar until one of them
 * runs. The controller pointers start null and are set as properties, which is why calls through
 * them are guarded.
 */
#include "ProgressBarController.h"

#include "FreeRefillSliderController.h"
#include "HeartAdvContoller.h"
#include "HeartFinishSliderController.h"
#include "LessonController.h"
#include "PopupLeaveWithoutSaveController.h"
#include "QuestionModeController.h"

void ProgressBarController::DrawQuestionModeName(const QString& titleKey, const QString& modeType)
{
    m_title = titleKey;
    m_modeType = modeType;
    // An exact text match: any other mode type, an empty one included, turns the skip button on.
    m_skip = modeType != QLatin1String("NewQuestionMode");
    emit barChanged();
}

// With m_skip false btnSkipQuestion returns early too, until DrawQuestionModeName turns it on for
// a later question.
void ProgressBarController::StopSkipAnimation()
{
    m_skip = false;
    emit barChanged();
}

void ProgressBarController::DrawPoints()
{
    // Without a lesson the last points stay, and the signal still goes out.
    if (lessonController)
        m_points = lessonController->session().totalPoints;
    emit barChanged();
}

void ProgressBarController::DrawProgressBar()
{
    if (lessonController)
        m_progress = lessonController->session().ProgressFraction();
    emit barChanged();
}

void ProgressBarController::UpdateProgressBarData(bool isRewardPopupEnabled)
{
    // The bar is brought up to date before the popup signal, so a handler that reads it finds the
    // new total. With addPoints at 10 the popup text is "+10".
    DrawPoints();
    DrawProgressBar();
    if (isRewardPopupEnabled && lessonController)
        emit rewardPopup(QStringLiteral("+") + QString::number(lessonController->session().addPoints));
}

void ProgressBarController::DrawHearts()
{
    if (lessonController) {
        m_hearts = lessonController->session().HeartsText();
        m_short = lessonController->session().UsesShortPanel();
    }
    emit barChanged();
}

// Only shows the loss: the heart must already be gone from the session, because DrawHearts just
// reads it.
void ProgressBarController::UpdateHeartsInProgressBarData()
{
    DrawHearts();
    emit heartLostPopup(QStringLiteral("-1"));
}

void ProgressBarController::btnSkipQuestion()
{
    if (!m_skip || !lessonController || !lessonController->QuestionMode())
        return;
    lessonController->QuestionMode()->SkipQuestion();
}

void ProgressBarController::StopLesson()
{
    if (lessonController)
        lessonController->AbortLesson();
}

// ---- the heart panels --------------------------------------------------------------

void ProgressBarController::ShowFreeRefillSlider()
{
    if (freeRefillSliderController)
        freeRefillSliderController->Show();
}

void ProgressBarController::ShowHeartFinishSlider()
{
    if (heartFinishSliderController)
        heartFinishSliderController->Show();
}

void ProgressBarController::CloseHeartFinishSlider()
{
    if (heartFinishSliderController)
        heartFinishSliderController->Close();
}

void ProgressBarController::EnableUnlimitedMode()
{
    Ui::Tap();
    if (lessonController)
        lessonController->session().EnableUnlimitedMode();
    // Must follow the session's switch, or the bar would copy the old hearts text and panel form.
    DrawHearts();
    CloseHeartFinishSlider();
}

void ProgressBarController::ShowPopupLeaveWithoutSave()
{
    Ui::Tap();
    if (popupLeaveWithoutSave)
        popupLeaveWithoutSave->ShowPopup();
}

void ProgressBarController::ContinueLesson()
{
    Ui::Tap();
    if (popupLeaveWithoutSave)
        popupLeaveWithoutSave->ClosePopup();
}

void ProgressBarController::SetHeartEllipseShown(bool shown)
{
    // Repeated calls with the same value emit nothing, so bindings react to real changes only.
    if (m_heartEllipse == shown)
        return;
    m_heartEllipse = shown;
    emit heartEllipseChanged();
}

bool ProgressBarController::IsFreeRefillUsed() const
{
    return lessonController && lessonController->session().isFreeRefillUsed;
}

// The flag lives in the session, so it is lost without a lesson; barChanged is the signal that the
// isFreeRefillUsed property listens to.
void ProgressBarController::SetFreeRefillUsed(bool used)
{
    if (!lessonController)
        return;
    lessonController->session().isFreeRefillUsed = used;
    emit barChanged();
}

QObject* ProgressBarController::HeartAdvController() const { return heartAdvController; }
