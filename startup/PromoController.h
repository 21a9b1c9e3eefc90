#pragma once

#include "ScreenController.h"

// The first-run promotion panel: stores the first-launch date and starts the first lesson.
class PromoController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* fakeLessonCountdownScene MEMBER fakeLessonCountdownScene)
    Q_PROPERTY(ScreenController* home MEMBER home)

public:
    using ScreenController::ScreenController;

    ScreenController* fakeLessonCountdownScene = nullptr;
    ScreenController* home = nullptr;

    void OnShow() override;
    Q_INVOKABLE void StartLesson();
    Q_INVOKABLE void CancelPromo() { StartLesson(); }
    Q_INVOKABLE void ActivatePromo() { StartLesson(); }

private:
    bool m_started = false;
};
