#pragma once

#include "ScreenController.h"

class LessonController;
Q_MOC_INCLUDE("LessonController.h")

// The lesson bar (ProgressBar.qml): the close and skip buttons, the points, the fill, the hearts
// and the title of the question on screen, with the "+N" and "-1" popups.
class ProgressBarController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(LessonController* lessonController MEMBER lessonController)
    Q_PROPERTY(int totalPoints READ TotalPoints NOTIFY barChanged)
    Q_PROPERTY(double progress READ Progress NOTIFY barChanged)
    Q_PROPERTY(QString heartsTxt READ HeartsTxt NOTIFY barChanged)
    Q_PROPERTY(bool isShortPanel READ IsShortPanel NOTIFY barChanged)
    Q_PROPERTY(QString title READ Title NOTIFY barChanged)
    Q_PROPERTY(QString modeType READ ModeType NOTIFY barChanged)
    Q_PROPERTY(bool isSkipBtnEnabled READ IsSkipBtnEnabled NOTIFY barChanged)

public:
    using ScreenController::ScreenController;

    LessonController* lessonController = nullptr;

    int TotalPoints() const { return m_points; }
    double Progress() const { return m_progress; }
    QString HeartsTxt() const { return m_hearts; }
    bool IsShortPanel() const { return m_short; }
    QString Title() const { return m_title; }
    QString ModeType() const { return m_modeType; }
    bool IsSkipBtnEnabled() const { return m_skip; }

    // The title (a text key) and mode type of the question on screen; its skip button turns on
    // unless it is the new-word card.
    void DrawQuestionModeName(const QString& titleKey, const QString& modeType);
    void StopSkipAnimation();
    void DrawPoints();
    void DrawProgressBar();
    void UpdateProgressBarData(bool isRewardPopupEnabled);
    void UpdateHeartsInProgressBarData();
    void DrawHearts();

    // The skip button: the question on screen takes a skip.
    Q_INVOKABLE void btnSkipQuestion();
    // The close button: back to the hub, nothing of the lesson written.
    Q_INVOKABLE void StopLesson();

signals:
    void barChanged();
    void rewardPopup(const QString& text);
    void heartLostPopup(const QString& text);

private:
    int m_points = 0;
    double m_progress = 0;
    QString m_hearts;
    bool m_short = false;
    QString m_title;
    QString m_modeType;
    bool m_skip = false;
};
