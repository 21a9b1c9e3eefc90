#pragma once

#include "LessonHearts.h"
#include "ScreenController.h"

class LessonController;
class FreeRefillSliderController;
class HeartAdvContoller;
class HeartFinishSliderController;
class PopupLeaveWithoutSaveController;
Q_MOC_INCLUDE("LessonController.h")
Q_MOC_INCLUDE("FreeRefillSliderController.h")
Q_MOC_INCLUDE("HeartAdvContoller.h")
Q_MOC_INCLUDE("HeartFinishSliderController.h")
Q_MOC_INCLUDE("PopupLeaveWithoutSaveController.h")

// The lesson bar (ProgressBar.qml): the close and skip buttons, the points, the fill, the hearts
// and the title of the question on screen, with the "+N" and "-1" popups. It is the lesson's
// switchboard for the heart panels (LessonBarHearts) and owns the leave-lesson popup.
class ProgressBarController : public ScreenController, public LessonBarHearts {
    Q_OBJECT
    Q_INTERFACES(LessonBarHearts)
    QML_ELEMENT
    Q_PROPERTY(LessonController* lessonController MEMBER lessonController)
    Q_PROPERTY(int totalPoints READ TotalPoints NOTIFY barChanged)
    Q_PROPERTY(double progress READ Progress NOTIFY barChanged)
    Q_PROPERTY(QString heartsTxt READ HeartsTxt NOTIFY barChanged)
    Q_PROPERTY(bool isShortPanel READ IsShortPanel NOTIFY barChanged)
    Q_PROPERTY(QString title READ Title NOTIFY barChanged)
    Q_PROPERTY(QString modeType READ ModeType NOTIFY barChanged)
    Q_PROPERTY(bool isSkipBtnEnabled READ IsSkipBtnEnabled NOTIFY barChanged)
    // The heart panels of the lesson and the leave-lesson popup.
    Q_PROPERTY(HeartAdvContoller* heartAdvController MEMBER heartAdvController)
    Q_PROPERTY(HeartFinishSliderController* heartFinishSliderController MEMBER heartFinishSliderController)
    Q_PROPERTY(FreeRefillSliderController* freeRefillSliderController MEMBER freeRefillSliderController)
    Q_PROPERTY(PopupLeaveWithoutSaveController* popupLeaveWithoutSave MEMBER popupLeaveWithoutSave)
    // The highlight behind the hearts counter: shown, it scales to 15 in 1 s (OutBack); hidden,
    // back to 1 over 0.5 s.
    Q_PROPERTY(bool heartEllipseShown READ HeartEllipseShown NOTIFY heartEllipseChanged)
    Q_PROPERTY(bool isFreeRefillUsed READ IsFreeRefillUsed NOTIFY barChanged)

public:
    using ScreenController::ScreenController;

    LessonController* lessonController = nullptr;
    HeartAdvContoller* heartAdvController = nullptr;
    HeartFinishSliderController* heartFinishSliderController = nullptr;
    FreeRefillSliderController* freeRefillSliderController = nullptr;
    PopupLeaveWithoutSaveController* popupLeaveWithoutSave = nullptr;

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
    // The leave popup's leave button: back to the hub, nothing of the lesson written.
    Q_INVOKABLE void StopLesson();

    // ---- the heart panels ----
    Q_INVOKABLE void ShowFreeRefillSlider();
    Q_INVOKABLE void ShowHeartFinishSlider();
    Q_INVOKABLE void CloseHeartFinishSlider() override;
    // The out-of-hearts panel's switch: this lesson and every later one cost no hearts (saved).
    Q_INVOKABLE void EnableUnlimitedMode();
    Q_INVOKABLE void UpdateHearts() override { DrawHearts(); }
    // The close button: the leave-lesson popup fades in.
    Q_INVOKABLE void ShowPopupLeaveWithoutSave() override;
    // The leave popup's stay button: it fades out, the learner stays where they were.
    Q_INVOKABLE void ContinueLesson();
    bool HeartEllipseShown() const { return m_heartEllipse; }
    void SetHeartEllipseShown(bool shown) override;
    bool IsFreeRefillUsed() const override;
    void SetFreeRefillUsed(bool used) override;
    QObject* HeartAdvController() const override;

signals:
    void barChanged();
    void heartEllipseChanged();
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
    bool m_heartEllipse = false;
};
