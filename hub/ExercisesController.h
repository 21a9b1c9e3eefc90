#pragma once

#include "ScreenController.h"

// The exercises panel (ExercisesPanel.qml): its tab buttons, its look and whether the repeat and
// learn buttons (`repeatBtn`, `studyBtn`) take taps. The list on it is an ExerciseListController.
class ExercisesController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* homeScene MEMBER homeScene)
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene)
    Q_PROPERTY(ScreenController* dictionariesScene MEMBER dictionariesScene)
    Q_PROPERTY(ScreenController* progressScene MEMBER progressScene)
    Q_PROPERTY(ScreenController* settingsScene MEMBER settingsScene)
    Q_PROPERTY(ScreenController* shopScene MEMBER shopScene)
    Q_PROPERTY(bool repeatEnabled READ RepeatEnabled NOTIFY lookChanged)
    Q_PROPERTY(bool studyEnabled READ StudyEnabled NOTIFY lookChanged)

public:
    using ScreenController::ScreenController;

    ScreenController* homeScene = nullptr;
    ScreenController* exercisesScene = nullptr; // its own panel; this controller when unset
    ScreenController* dictionariesScene = nullptr;
    ScreenController* progressScene = nullptr;
    ScreenController* settingsScene = nullptr;
    ScreenController* shopScene = nullptr;

    // The look, the scroll to the top and the screen fade.
    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE bool AppHasOldWords() const;
    Q_INVOKABLE bool AppHasNewWords() const;

    // A tab button by its name ("homeSceneBtn", "exercisesSceneBtn", "dictionariesSceneBtn",
    // "progressSceneBtn", "shopSceneBtn"): the panel switch; the exercises tab re-shows this panel.
    Q_INVOKABLE void Navigate(const QString& button);
    ScreenController* TargetOf(const QString& button);

    bool RepeatEnabled() const { return m_repeatEnabled; }
    bool StudyEnabled() const { return m_studyEnabled; }

signals:
    void lookChanged();
    void scrollToTop();

private:
    bool m_repeatEnabled = false;
    bool m_studyEnabled = false;
};
