#pragma once

#include <QtPlugin>

class QObject;

// What the lesson's top bar offers the in-lesson heart panels (the free refill, the out-of-hearts
// panel, the ad heart panel). The lesson's ProgressBarController implements it (Q_INTERFACES);
// the panels hold the bar as a QObject and reach it with qobject_cast<LessonBarHearts*>, so that
// rewards/ never links the lesson.
class LessonBarHearts {
public:
    virtual ~LessonBarHearts() = default;
    // Redraws the bar's hearts counter ("∞" in a lesson that costs no hearts).
    virtual void UpdateHearts() = 0;
    virtual void CloseHeartFinishSlider() = 0;
    // The leave-lesson popup: leave goes to the hub without the lesson's bookkeeping.
    virtual void ShowPopupLeaveWithoutSave() = 0;
    // The highlight behind the bar's hearts counter.
    virtual void SetHeartEllipseShown(bool shown) = 0;
    // The lesson's copy of the profile's free-refill flag.
    virtual bool IsFreeRefillUsed() const = 0;
    virtual void SetFreeRefillUsed(bool used) = 0;
    // The lesson's ad heart panel (a HeartAdvContoller), or none.
    virtual QObject* HeartAdvController() const = 0;
};
#define LessonBarHearts_iid "wordsapp.LessonBarHearts/1.0"
Q_DECLARE_INTERFACE(LessonBarHearts, LessonBarHearts_iid)

// What the lesson driver offers the overlay that opens a lesson: its first question.
class LessonQuestions {
public:
    virtual ~LessonQuestions() = default;
    // Starts the question that was prepared last.
    virtual void PlayNewQuestion() = 0;
};
#define LessonQuestions_iid "wordsapp.LessonQuestions/1.0"
Q_DECLARE_INTERFACE(LessonQuestions, LessonQuestions_iid)
