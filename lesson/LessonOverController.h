#pragma once

#include "ScreenController.h"

struct LessonOutcome;

// The lesson-over card (LessonOverScreen.qml): the points, crown and crystals, the learner's
// level, the 20-segment accuracy bar, and the buttons that start the next lesson or go home.
class LessonOverController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int lessonPointsXP READ LessonPointsXP NOTIFY resultsChanged)
    Q_PROPERTY(QString lessonPoints READ LessonPoints NOTIFY resultsChanged)
    Q_PROPERTY(int crystalAmount READ CrystalAmount NOTIFY resultsChanged)
    Q_PROPERTY(bool hasCrown READ HasCrown NOTIFY resultsChanged)
    Q_PROPERTY(int accuracyRate READ AccuracyRate NOTIFY resultsChanged)
    Q_PROPERTY(int litSegments READ LitSegments NOTIFY barFilled)
    Q_PROPERTY(int playerLevel READ PlayerLevel NOTIFY resultsChanged)
    Q_PROPERTY(int nextLevelXP READ NextLevelXP NOTIFY resultsChanged)
    Q_PROPERTY(QString sceneName MEMBER sceneName)

public:
    using ScreenController::ScreenController;

    QString sceneName;

    // The bookkeeping's results; then the screen is shown.
    void SetResults(const LessonOutcome& outcome);
    void OnShow() override;

    int LessonPointsXP() const { return m_points; }
    QString LessonPoints() const { return QStringLiteral("+ %1 xp").arg(m_points); }
    int CrystalAmount() const { return m_crystals; }
    bool HasCrown() const { return m_crown; }
    int AccuracyRate() const { return m_accuracy; }
    int LitSegments() const { return m_lit; }
    int PlayerLevel() const { return m_level; }
    int NextLevelXP() const { return m_nextXp; }

    // The end of the 0.3 s wait after the screen opened: the lesson-over sound, the accuracy bar
    // filled and the card's slide-in (cardSlideIn).
    Q_INVOKABLE void PlayWordAudioIE();
    // "Lesson", "RepeatExercise" or "FreeHeartExercise" start the next lesson; any other name
    // goes back to the hub.
    Q_INVOKABLE void ContinueWithSceneNoAdv(const QString& name);

    // The lesson's copy of the free-refill flag, read when the screen opens.
    bool isFreeRefillUsed = false;

signals:
    void resultsChanged();
    void barFilled();
    void opening();     // QML waits 0.3 s, then PlayWordAudioIE()
    void cardSlideIn(); // the card moves to y 0 in 0.5 s, OutBack

private:
    int m_points = 0;
    int m_crystals = 0;
    bool m_crown = false;
    int m_accuracy = 0;
    int m_lit = 0;
    int m_level = 0;
    int m_nextXp = 0;
};
