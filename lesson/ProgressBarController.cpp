#include "ProgressBarController.h"

#include "LessonController.h"
#include "QuestionModeController.h"

void ProgressBarController::DrawQuestionModeName(const QString& titleKey, const QString& modeType)
{
    m_title = titleKey;
    m_modeType = modeType;
    m_skip = modeType != QLatin1String("NewQuestionMode");
    emit barChanged();
}

void ProgressBarController::StopSkipAnimation()
{
    m_skip = false;
    emit barChanged();
}

void ProgressBarController::DrawPoints()
{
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
