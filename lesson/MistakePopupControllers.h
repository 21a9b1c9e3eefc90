#pragma once

#include "PopupController.h"

class FakeLessonCoundownController;
Q_MOC_INCLUDE("FakeLessonCountdownController.h")

// The popup with nothing left to fix.
class PopupAllMistakesDoneController : public PopupController {
    Q_OBJECT
    QML_ELEMENT

public:
    using PopupController::PopupController;
    // Tap sound, then the fade in (from 0.8, LessonPopup.qml's openFrom).
    Q_INVOKABLE void ShowPopup() override;
    Q_INVOKABLE void ClosePopup() override;

protected:
    bool ComesToFront() const override { return true; }
};

// The popup that announces the fix-mistakes lesson with the number of stored mistakes; its
// start button records the lesson (unlimited, id -1) and shows the countdown backdrop, or the
// all-done popup when there is nothing to fix. No heart check is made.
class PopupFixMistakesLessonController : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    // The "amount" of the total text: mistakes of the translation, sound and picture questions.
    Q_PROPERTY(int totalMistakes READ TotalMistakes NOTIFY totalMistakesChanged)
    Q_PROPERTY(PopupAllMistakesDoneController* popupAllMistakesDoneController MEMBER popupAllMistakesDoneController)
    Q_PROPERTY(FakeLessonCoundownController* fakeLessonCountdown MEMBER fakeLessonCountdown)

public:
    using PopupController::PopupController;

    PopupAllMistakesDoneController* popupAllMistakesDoneController = nullptr;
    FakeLessonCoundownController* fakeLessonCountdown = nullptr;

    int TotalMistakes() const { return m_total; }
    Q_INVOKABLE void UpdatePopupData();
    Q_INVOKABLE void ShowPopup() override;
    Q_INVOKABLE void ClosePopup() override;
    Q_INVOKABLE void StartLesson();

signals:
    void totalMistakesChanged();

protected:
    bool ComesToFront() const override { return true; }
    void OnShow() override;

private:
    int m_total = 0;
};
