#include "PopupController.h"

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
