#include "NoticeController.h"

void NoticeController::ShowWithRetry(std::function<void()> action)
{
    ReplaceDisableListeners(std::move(action));
    Show(); // a notice already shown keeps its slide and its tap guard
}

void NoticeController::OnShow()
{
    SwitchDesign();
    SetClicked(false);
    MessageSlideIn();
}

void NoticeController::OnTap()
{
    if (m_clicked)
        return;
    MessageSlideOut();
    SetClicked(true);
}

void NoticeController::SetClicked(bool clicked)
{
    if (m_clicked == clicked)
        return;
    m_clicked = clicked;
    emit isMembraneClickReceivedChanged();
}

void NoticeController::SlideFinished()
{
    // The listener may replace itself (a retry that fails at once shows the notice again).
    auto action = m_disable;
    if (action)
        action();
    emit disabled();
    Hide();
}
