#pragma once

#include "ScreenController.h"

// The gift overlay at the start of a lesson that costs no hearts while the learner keeps five
// hearts (UnlimitedHeartsOverlay.qml). It slides in from the right with the correct-answer sound;
// its button starts the first question and slides it out to the left, after which it is gone for
// the rest of the lesson. It changes nothing in the profile.
class UnlimitedHeartsController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The lesson driver (LessonQuestions).
    Q_PROPERTY(QObject* lessonController MEMBER lessonController)
    // The highlight behind the heart; hidden when the lesson starts.
    Q_PROPERTY(bool isEllipseShown READ IsEllipseShown NOTIFY overlayChanged)
    // The button was used: the overlay does not come back.
    Q_PROPERTY(bool isSpent READ IsSpent NOTIFY overlayChanged)

public:
    using ScreenController::ScreenController;

    QObject* lessonController = nullptr;
    bool IsEllipseShown() const { return m_ellipse; }
    bool IsSpent() const { return m_spent; }

    void OnShow() override;
    // The entry: the correct-answer sound, then `wrap` slides in (slideIn).
    Q_INVOKABLE void Show();
    // The overlay's button: tap sound, the first question, the slide out (slideOut).
    Q_INVOKABLE void StartLesson();
    // The end of the slide out: the overlay is gone.
    Q_INVOKABLE void SlideOutFinished();
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }

signals:
    // `wrap` is placed one width to the right and moves to x 0 in 0.5 s (InOutCubic).
    void slideIn();
    // `wrap` moves to x -1600 in 0.5 s (InOutCubic), then SlideOutFinished().
    void slideOut();
    void overlayChanged();

private:
    bool m_ellipse = true;
    bool m_spent = false;
};
