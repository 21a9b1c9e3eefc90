/*
 * Fades popup panels in and out and colours them for the current design. ShowPopup makes the panel
 * visible before raising its opacity, while ClosePopup hides it only when the fade has ended.
 * Subclasses extend OnShow and SwitchDesign by calling the base version first.
 */
#include "PopupController.h"

#include "platform/Tween.h"

void PopupController::OnShow()
{
    if (ComesToFront())
        Ui::BringToFront(m_panel);
    SwitchDesign();
}

void PopupController::ShowPopup()
{
    if (!m_panel)
        return;
    // A panel already on screen is only refreshed, which for a progress popup also sets the
    // percentage back to 0.
    if (m_panel->isVisible())
        OnShow();
    else
        Ui::Show(m_panel);
    Tween::Fade(m_panel, 1.0, 0.35, QStringLiteral("OutCirc"));
}

void PopupController::ClosePopup()
{
    if (!m_panel)
        return;
    // The scene may destroy the panel during the fade, so the callback holds a guarded pointer
    // instead of a raw one.
    QPointer<QQuickItem> panel(m_panel);
    Tween::Fade(m_panel, 0.0, 0.35, QStringLiteral("OutCirc")).OnComplete([panel] { Ui::Hide(panel); });
}

void PopupController::SwitchDesign()
{
    Ui::SetImage(bg, Ui::Themed(QStringLiteral("bg_popup")));
    Ui::SetColor(title, Ui::Pick(QStringLiteral("#2B3535"), QStringLiteral("#C5CBD3")));
    Ui::SetColor(desc, Ui::Pick(QStringLiteral("#5F6563"), QStringLiteral("#748194")));
    Ui::SetColor(membrane, Ui::Pick(QStringLiteral("#000000"), QStringLiteral("#E8D6CB")), 0.2);
}

void ProgressPopupController::OnShow()
{
    PopupController::OnShow();
    UpdateProgress(0);
}

void ProgressPopupController::SwitchDesign()
{
    PopupController::SwitchDesign();
    Ui::SetColor(number, Ui::Pick(QStringLiteral("#FC924C"), QStringLiteral("#E8D6CB")));
}

void ProgressPopupController::UpdateProgress(int value)
{
    // Stored first, because ProgressText builds the text from m_progress.
    m_progress = value;
    Ui::SetText(progressAmount, ProgressText());
    emit progressChanged(value);
}

void PopupReloadExercises::ClosePopup()
{
    Ui::Tap();
    PopupController::ClosePopup();
}

void PopupReloadExercises::SwitchDesign()
{
    PopupController::SwitchDesign();
    const QString c = Ui::Pick(QStringLiteral("#5E2EBA"), QStringLiteral("#E8D6CB"));
    Ui::SetColor(saveTxt, c);
    Ui::SetColor(cancelTxt, c);
}
