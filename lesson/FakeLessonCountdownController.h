#pragma once

#include "ScreenController.h"

// The countdown backdrop of the "Game" scene (FakeLessonCountdown.qml): a screen that has just
// recorded a study job shows it in front, and its first showing loads the "Lesson" scene, whose
// own countdown takes over on the same background.
class FakeLessonCoundownController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    // Name of the background picture (ThemedImage).
    Q_PROPERTY(QString bg READ Background CONSTANT)
    Q_PROPERTY(bool isLessonLoading READ IsLessonLoading NOTIFY lessonLoadingChanged)

public:
    using ScreenController::ScreenController;

    static QString Background() { return QStringLiteral("bg_countdown"); }
    bool IsLessonLoading() const { return m_loading; }

    // The day or night look.
    Q_INVOKABLE void SwitchDesign();
    void OnShow() override;

signals:
    void lessonLoadingChanged();

private:
    bool m_loading = false;
};
