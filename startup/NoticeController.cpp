/*
 * Shows a message that rises into view and runs one stored action after the user taps it away.
 * ShowWithRetry stores the action and then shows the panel; OnTap starts the slide back, and
 * SlideFinished runs the action, emits `disabled` and hides the panel.
 */
#include "NoticeController.h"

#include "platform/Tween.h"

void NoticeController::ShowWithRetry(std::function<void()> action)
{
    ReplaceDisableListeners(std::move(action));
    if (Ui::IsShown(m_panel))
        OnShow();
    else if (m_panel)
        Ui::Show(m_panel);
    else
        OnShow();
}

void NoticeController::OnShow()
{
    SwitchDesign();
    // Makes the notice accept a tap again; after a tap, OnTap ignores further ones until this line
    // runs.
    m_clicked = false;
    MessageSlideIn();
}

void NoticeController::SwitchDesign()
{
    Ui::SetColor(bg, Ui::Pick(QStringLiteral("#676767"), QStringLiteral("#303D4D")));
    Ui::SetColor(desc, Ui::Pick(QStringLiteral("#FFFFFF"), QStringLiteral("#E8D6CB")));
    Ui::SetColor(membrane, Ui::Pick(QStringLiteral("#000000"), QStringLiteral("#E8D6CB")), 0.2);
}

// Qt's y axis points down: rising by kRise is y = -kRise.
void NoticeController::MessageSlideIn()
{
    if (message)
        Tween::MoveY(message, -kRise, 0.3, QStringLiteral("InOutSine"));
}

void NoticeController::MessageSlideOut()
{
    // Without a message item there is nothing to animate, so the action runs at once instead of
    // being lost.
    if (!message) {
        SlideFinished();
        return;
    }
    Tween::MoveY(message, 0, 0.3, QStringLiteral("InOutSine")).OnComplete([this] { SlideFinished(); });
}

void NoticeController::OnTap()
{
    if (m_clicked)
        return;
    MessageSlideOut();
    m_clicked = true;
}

void NoticeController::SlideFinished()
{
    // The listener may replace itself (a retry that fails at once shows the notice again).
    auto action = m_disable;
    if (action)
        action();
    emit disabled();
    Ui::Hide(m_panel);
}
