#pragma once

#include "ScreenController.h"

// The reward panel of the earn-a-heart lesson (HeartExercisePanel.qml), shown in place of the
// lesson-over screen once the lesson's heart was given: the heart count with its first line, the
// full-hearts line, or in unlimited mode the congratulation alone. It changes nothing in the
// profile; its buttons are the scene's.
class HeartExerciseController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString heartSmallTxt READ HeartSmallTxt NOTIFY panelChanged)
    // line1 while hearts are below five in five-heart mode, lineCongrat3 otherwise.
    Q_PROPERTY(bool isLine1Shown READ IsLine1Shown NOTIFY panelChanged)
    // The small heart and its count (not in unlimited mode).
    Q_PROPERTY(bool isHeartShown READ IsHeartShown NOTIFY panelChanged)

public:
    using ScreenController::ScreenController;

    QString HeartSmallTxt() const { return m_hearts; }
    bool IsLine1Shown() const { return m_line1; }
    bool IsHeartShown() const { return m_heart; }

    // The show step: the look, the variant, then the entry (Show).
    void OnShow() override;
    // The entry: the correct-answer sound and the slide-in of `wrap` (slideIn).
    Q_INVOKABLE void Show();
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }

signals:
    // `wrap` is placed one width to the right and moves to x 0 in 0.5 s (InOutCubic).
    void slideIn();
    void panelChanged();

private:
    QString m_hearts;
    bool m_line1 = false;
    bool m_heart = false;
};
