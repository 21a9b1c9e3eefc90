#pragma once

#include "ScreenController.h"

#include <QString>

// The home panel of the hub (HomePanel.qml): the menu with the study button and six buttons to
// the other panels, the date line, the day/night toggle and the fix-mistakes button.
class HomeController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* homeScene MEMBER homeScene)
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene)
    Q_PROPERTY(ScreenController* fakeLessonCountdownScene MEMBER fakeLessonCountdownScene)
    Q_PROPERTY(ScreenController* dictionariesScene MEMBER dictionariesScene)
    Q_PROPERTY(ScreenController* leaderboardScene MEMBER leaderboardScene)
    Q_PROPERTY(ScreenController* progressScene MEMBER progressScene)
    Q_PROPERTY(ScreenController* settingsScene MEMBER settingsScene)
    Q_PROPERTY(ScreenController* shopScene MEMBER shopScene)
    Q_PROPERTY(ScreenController* advertisingController MEMBER advertisingController)
    // The header (a HeaderHearts) and the camera (SwitchDesign), as the scene places them.
    Q_PROPERTY(QObject* profileHeaderController MEMBER profileHeaderController)
    Q_PROPERTY(QObject* cameraController MEMBER cameraController)
    Q_PROPERTY(QString userDate READ UserDate NOTIFY userDateChanged)
    Q_PROPERTY(bool fixMistakesShown READ FixMistakesShown NOTIFY mistakesChanged)
    Q_PROPERTY(QString fixMistakesAmount READ FixMistakesAmount NOTIFY mistakesChanged)

public:
    using ScreenController::ScreenController;

    ScreenController* homeScene = nullptr; // its own panel; this controller when unset
    ScreenController* exercisesScene = nullptr;
    ScreenController* fakeLessonCountdownScene = nullptr;
    ScreenController* dictionariesScene = nullptr;
    ScreenController* leaderboardScene = nullptr;
    ScreenController* progressScene = nullptr;
    ScreenController* settingsScene = nullptr;
    ScreenController* shopScene = nullptr;
    ScreenController* advertisingController = nullptr;
    QObject* profileHeaderController = nullptr;
    QObject* cameraController = nullptr;

    // The look, the scroll to the top, the screen fade, the date line and the fix-mistakes button.
    void OnShow() override;

    // A menu button by its name ("studySceneBtn", "exercisesSceneBtn", "dictionariesSceneBtn",
    // "leaderboardSceneBtn", "progressSceneBtn", "settingsSceneBtn", "shopSceneBtn"): the study
    // start gate or the panel switch to its panel. Another name does nothing.
    Q_INVOKABLE void Navigate(const QString& button);
    // The panel a menu button switches to; none for the study button and unknown names.
    ScreenController* TargetOf(const QString& button) const;

    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void SetUserDate();
    Q_INVOKABLE void ShowMistakeButton();
    // The day/night toggle: flips the option "nightmode" and re-skins the camera, the header and
    // this panel. No tap sound.
    Q_INVOKABLE void ChangeMode();

    // The study button: tap sound, then the study start gate.
    Q_INVOKABLE void StartStudy();
    // The gate's go: the next lesson (Words::SetRandomExerciseId) behind the countdown backdrop.
    Q_INVOKABLE void ContinueWithStudy();
    // The gate's ad offer, continuing with ContinueWithStudy.
    Q_INVOKABLE void ContinueWithAd();
    // The fix-mistakes button, without the gate; the home panel stays shown.
    Q_INVOKABLE void StartMistakeLesson();

    QString UserDate() const { return m_userDate; }
    bool FixMistakesShown() const { return m_fixMistakesShown; }
    QString FixMistakesAmount() const { return m_fixMistakesAmount; }

signals:
    void userDateChanged();
    void mistakesChanged();
    // The menu's scroll view goes to its top.
    void scrollToTop();

private:
    ScreenController* Own() { return homeScene ? homeScene : this; }

    QString m_userDate;
    bool m_fixMistakesShown = false;
    QString m_fixMistakesAmount;
};
