/*
 * Drives popups from show to fade-out and ends a loading sequence. Closing only emits fadeOut; the
 * popup stays shown until FadeOutFinished() hides it.
 */
#include "PopupController.h"

#include "platform/TaskScope.h"

void PopupController::OnShow()
{
    if (ComesToFront())
        BringToFront();
    SwitchDesign();
}

void PopupController::ShowPopup()
{
    Show(); // the show step runs only when the popup becomes shown
    emit fadeIn();
}

void PopupController::ClosePopup() { emit fadeOut(); }

void PopupController::SwitchDesign() { Ui::SwitchDesign(); }

void ProgressPopupController::OnShow()
{
    PopupController::OnShow();
    // A popup shown again would otherwise start at the value its last run left, such as 100.
    UpdateProgress(0);
}

void ProgressPopupController::UpdateProgress(int value)
{
    m_progress = value;
    emit progressChanged(value);
}

void PopupReloadExercises::ClosePopup()
{
    Ui::Tap();
    PopupController::ClosePopup();
}

QCoro::Task<bool> Ui::FinishLoadingPopup(TaskScope& tasks, PopupLoadingWordsController* popup,
                                         std::chrono::milliseconds pause)
{
    // The popup may be deleted during a pause; the guard then reads null and the remaining steps
    // go on without it.
    QPointer<PopupLoadingWordsController> guard(popup);
    if (guard)
        guard->UpdateProgress(100);
    const bool waited = co_await tasks.Sleep(pause);
    if (!waited)
        co_return false;
    if (guard)
        guard->ClosePopup();
    const bool waited2 = co_await tasks.Sleep(pause);
    co_return waited2;
}
