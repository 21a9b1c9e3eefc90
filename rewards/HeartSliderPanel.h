#pragma once

#include "ScreenController.h"

class LessonBarHearts;

// A bottom panel of the lesson over a dim membrane. Shown, it asks its QML to slide in
// (`opening`); Close() asks it to slide back (`closing`), and the QML calls CloseFinished() when
// the slider has arrived, which hides the panel. A tap on the membrane only closes it.
class HeartSliderPanel : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a bottom panel of the lesson is one of its kinds")
    // The lesson's bar (LessonBarHearts).
    Q_PROPERTY(QObject* progressBarController MEMBER progressBarController)
    Q_PROPERTY(bool isClosing READ IsClosing NOTIFY closingChanged)

public:
    using ScreenController::ScreenController;

    QObject* progressBarController = nullptr;
    bool IsClosing() const { return m_closing; }

    // Slides the panel away; nothing while it is hidden or already on its way.
    Q_INVOKABLE virtual void Close();
    Q_INVOKABLE void CloseFinished();
    // Tap sound, then Close.
    Q_INVOKABLE void MembraneTap();
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }

    void OnShow() override;

signals:
    // The membrane fades to 0.2 in 0.15 s (InSine); the slider moves to world y 0 in 0.5 s
    // (OutBack), its local y recorded first as originY.
    void opening();
    // The slider moves back to originY in 0.5 s (InOutSine), then CloseFinished().
    void closing();
    void closingChanged();

protected:
    LessonBarHearts* Bar() const;
    // When the slider has arrived back, before the panel is hidden.
    virtual void Closed() {}
    // A tap on a button of a panel on its way out does nothing.
    bool Usable() const { return IsShown() && !m_closing; }

private:
    bool m_closing = false;
};
