/*
 * Runs the lesson panel's slide as a handshake with QML: Close only starts it, and CloseFinished
 * hides the panel. m_closing marks the time between and blocks further taps.
 */
#include "HeartSliderPanel.h"

#include "LessonHearts.h"

void HeartSliderPanel::OnShow()
{
    m_closing = false;
    emit closingChanged();
    BringToFront();
    SwitchDesign();
    emit opening();
}

void HeartSliderPanel::Close()
{
    if (!Usable())
        return;
    m_closing = true;
    emit closingChanged();
    emit closing();
}

void HeartSliderPanel::CloseFinished()
{
    // Showing the panel again clears m_closing, so a late finish from the earlier slide cannot
    // hide it.
    if (!m_closing)
        return;
    m_closing = false;
    emit closingChanged();
    Hide();
    // Runs after Hide, so an override acts once the panel is hidden.
    Closed();
}

void HeartSliderPanel::MembraneTap()
{
    if (!Usable())
        return;
    Ui::Tap();
    Close();
}

LessonBarHearts* HeartSliderPanel::Bar() const { return qobject_cast<LessonBarHearts*>(progressBarController); }
