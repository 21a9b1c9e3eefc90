/*
 * Runs the two popups around the fix-mistakes lesson: one recounts the mistakes whenever it is
 * shown, and its start button leads either to the countdown or to the popup for an empty list.
 */
#include "MistakePopupControllers.h"

#include "FakeLessonCountdownController.h"
#include "MistakeSummary.h"

void PopupAllMistakesDoneController::ShowPopup()
{
    Ui::Tap();
    PopupController::ShowPopup();
}

void PopupAllMistakesDoneController::ClosePopup()
{
    Ui::Tap();
    PopupController::ClosePopup();
}

void PopupFixMistakesLessonController::OnShow()
{
    PopupController::OnShow();
    UpdatePopupData();
}

void PopupFixMistakesLessonController::UpdatePopupData()
{
    m_total = MistakeSummary::DrawMistakeTypes().total();
    emit totalMistakesChanged();
}

void PopupFixMistakesLessonController::ShowPopup()
{
    Ui::Tap();
    PopupController::ShowPopup();
}

void PopupFixMistakesLessonController::ClosePopup()
{
    Ui::Tap();
    PopupController::ClosePopup();
}

void PopupFixMistakesLessonController::StartLesson()
{
    Ui::Tap();
    // On success the job is already recorded when the countdown appears. Either target may be null
    // and is then passed over.
    if (!MistakeSummary::StartFixMistakesLesson()) {
        if (popupAllMistakesDoneController)
            popupAllMistakesDoneController->ShowPopup();
        return;
    }
    if (fakeLessonCountdown)
        fakeLessonCountdown->Show();
}
