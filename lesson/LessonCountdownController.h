#pragma once

#include "ScreenController.h"

class LessonController;
Q_MOC_INCLUDE("LessonController.h")

// The 3-2-1 countdown that opens the "Lesson" scene (LessonCountdown.qml). It prepares the lesson
// (the study job's words, the bar, the first question) while the digits drop, then slides away
// and starts the first question, or first the unlimited-hearts gift.
//
// Start() runs once when the scene starts. With the countdown on, dropDigits() asks the screen
// to drop the three digits one after the other (5.1 s), and the screen calls CountdownFinished()
// when the last one has faded; slideOut() asks it to move the panel out and remove it.
class LessonCountdownController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LessonController* lessonController MEMBER lessonController)
    Q_PROPERTY(bool isFinished READ IsFinished NOTIFY finishedChanged)

public:
    using ScreenController::ScreenController;

    LessonController* lessonController = nullptr;

    bool IsFinished() const { return m_finished; }

    // The countdown when the learner's setting has it on, else the lesson at once.
    Q_INVOKABLE void Start();
    Q_INVOKABLE void StartLessonInstanly();
    // The words, the bar's total, the start day and the first question.
    Q_INVOKABLE void PrepareLesson();
    Q_INVOKABLE void StartAnimation();
    Q_INVOKABLE void CountdownFinished();
    Q_INVOKABLE void SwitchDesign();

signals:
    void dropDigits();
    void slideOut();
    void finishedChanged();

private:
    bool m_started = false;
    bool m_prepared = false; // false also when the lesson had no word and went back to the hub
    bool m_finished = false;
};
