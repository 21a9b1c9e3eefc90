#pragma once

#include "DayCountdown.h"
#include "ExerciseCards.h"
#include "PopupController.h"
#include "PopupRateAppController.h"
#include "ScreenController.h"

#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariantList>

class ExerciseListController;

// The popup of an interval test whose new-words exercise is not finished yet.
class PopupNewWordsNotDoneYetController : public PopupController {
    Q_OBJECT
    QML_ELEMENT
public:
    using PopupController::PopupController;
protected:
    bool ComesToFront() const override { return true; }
};

// The popup of an interval test that unlocks later: `timeleft` is the minutes left.
class PopupWaitOneHourController : public PopupController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString timeleft READ TimeLeft NOTIFY timeleftChanged)
public:
    using PopupController::PopupController;
    Q_INVOKABLE void ShowPopup(const QString& totalMinutes);
    // Tap sound, then the fade out.
    Q_INVOKABLE void ClosePopup() override;
    QString TimeLeft() const { return m_timeleft; }
signals:
    void timeleftChanged();
protected:
    bool ComesToFront() const override { return true; }
private:
    QString m_timeleft;
};

// One card of the exercise list (drawn by the list's card template in ExercisesPanel.qml:
// `exerciseTitle`, `averageTime`, `icon`, `startButton`, `bg`, `subBg`, `btn`, `line`,
// `delimeter`, `star1` to `star3`, `time`, `lessonTitle`, `btnTitle`).
class ExerciseController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the exercise list makes its cards")
    Q_PROPERTY(int exerciseId READ ExerciseId CONSTANT)
    Q_PROPERTY(bool isFinished READ IsFinished CONSTANT)
    Q_PROPERTY(int accuracyRate READ AccuracyRate CONSTANT)
    Q_PROPERTY(QString exerciseType READ ExerciseType NOTIFY paramsChanged)
    // The title's text key; "" keeps the placed text.
    Q_PROPERTY(QString titleKey READ TitleKey NOTIFY paramsChanged)
    // The start button's text key: "GAME_EXERCSISEREPEAT" once finished, else "".
    Q_PROPERTY(QString startKey READ StartKey NOTIFY paramsChanged)
    Q_PROPERTY(int minutes READ Minutes NOTIFY paramsChanged)
    // Full stars (0 to 3) of a finished card; the stars show only once it is finished.
    Q_PROPERTY(int stars READ Stars NOTIFY paramsChanged)
    // Pictures without the day/night prefix: the card, its hat or crown mark and its icon.
    Q_PROPERTY(QString bgImage READ BgImage NOTIFY paramsChanged)
    Q_PROPERTY(QString subBgImage READ SubBgImage NOTIFY paramsChanged)
    Q_PROPERTY(QString iconImage READ IconImage NOTIFY paramsChanged)

public:
    ExerciseController(int exerciseId, bool isFinished, int accuracyRate, ExerciseListController* list);

    // The first run of the card: the look, then the texts.
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void SetParams();
    // The start button: tap sound, the interval-test lock, the job of this exercise, the gate.
    Q_INVOKABLE void StartExercise();

    int ExerciseId() const { return m_exerciseId; }
    bool IsFinished() const { return m_isFinished; }
    int AccuracyRate() const { return m_accuracyRate; }
    QString ExerciseType() const { return m_exerciseType; }
    QString TitleKey() const { return m_titleKey; }
    QString StartKey() const;
    int Minutes() const { return m_minutes; }
    int Stars() const;
    QString BgImage() const;
    QString SubBgImage() const;
    QString IconImage() const { return m_iconImage; }

signals:
    void paramsChanged();

private:
    int m_exerciseId;
    bool m_isFinished;
    int m_accuracyRate;
    QPointer<ExerciseListController> m_list;
    QString m_exerciseType, m_titleKey, m_iconImage;
    int m_minutes = 0;
};

// The list of today's exercises on the exercises panel: its cards, the progress and all-done
// messages, the day countdown and the lesson starts through the study start gate.
class ExerciseListController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* exercisesScene MEMBER exercisesScene)
    Q_PROPERTY(ScreenController* exercises MEMBER exercises)
    Q_PROPERTY(ScreenController* fakeLessonCountdownScene MEMBER fakeLessonCountdownScene)
    Q_PROPERTY(ScreenController* advertisingController MEMBER advertisingController)
    Q_PROPERTY(PopupNewWordsNotDoneYetController* popupNewWordsNotDoneYetController MEMBER popupNewWordsNotDoneYetController)
    Q_PROPERTY(PopupWaitOneHourController* popupWaitOneHourController MEMBER popupWaitOneHourController)
    // The daily loader (LoadWordsByExercises) and the header (a HeaderHearts), as the scene
    // places them; the rate popup and its first question.
    Q_PROPERTY(QObject* loadWordsController MEMBER loadWordsController)
    Q_PROPERTY(PopupRateAppController* popupRateAppController MEMBER popupRateAppController)
    Q_PROPERTY(ScreenController* askRate MEMBER askRate)
    Q_PROPERTY(QObject* profileHeaderController MEMBER profileHeaderController)
    Q_PROPERTY(QVariantList cards READ Cards NOTIFY cardsChanged)
    Q_PROPERTY(bool noExerciseLeftShown READ NoExerciseLeftShown NOTIFY cardsChanged)
    Q_PROPERTY(int total READ Total NOTIFY cardsChanged)
    Q_PROPERTY(int done READ Done NOTIFY cardsChanged)
    Q_PROPERTY(int left READ Left NOTIFY cardsChanged)
    // The all-done message's "time": hours and minutes to the next day.
    Q_PROPERTY(QString countdownTime READ CountdownTime NOTIFY countdownChanged)
    Q_PROPERTY(bool countdownRunning READ CountdownRunning NOTIFY countdownChanged)

public:
    explicit ExerciseListController(QObject* parent = nullptr);

    ScreenController* exercisesScene = nullptr;
    ScreenController* exercises = nullptr;
    ScreenController* fakeLessonCountdownScene = nullptr;
    ScreenController* advertisingController = nullptr;
    PopupNewWordsNotDoneYetController* popupNewWordsNotDoneYetController = nullptr;
    PopupWaitOneHourController* popupWaitOneHourController = nullptr;
    QObject* loadWordsController = nullptr;
    PopupRateAppController* popupRateAppController = nullptr;
    ScreenController* askRate = nullptr;
    QObject* profileHeaderController = nullptr;

    void OnShow() override { DrawExercises(); }

    // Rebuilds the cards and the messages; with every exercise done (also with none) the day
    // countdown runs: one tick now and one a second, on the list's one timer.
    Q_INVOKABLE void DrawExercises();
    // One tick of the day countdown.
    Q_INVOKABLE void NewExerciseIsAvailableIn();
    Q_INVOKABLE void ReScheduleExercises();
    void AskForRateApp(int exercisesDone);

    // A card's start after its job is recorded: the study start gate.
    void StartDailyExercise();
    Q_INVOKABLE void StartRepeatWords();
    Q_INVOKABLE void StartLearnWords();
    // The earn-a-heart lesson, without the gate (the header's practice button).
    Q_INVOKABLE void StartEarnOneHeart();
    Q_INVOKABLE void ContinueWithStudyDaily();
    Q_INVOKABLE void ContinueWithStudyRepeat();
    Q_INVOKABLE void ContinueWithStudyNew();
    Q_INVOKABLE void ContinueWithAddDaily();
    Q_INVOKABLE void ContinueWithAdRepeat();
    Q_INVOKABLE void ContinueWithAdNew();

    Q_INVOKABLE void ShowPopupNewWordsNotDoneYet();
    Q_INVOKABLE void ShowPopupNewWordsNotDoneYet(const QString& totalMinutes);

    QVariantList Cards() const { return Ui::Objects(m_cards); }
    QList<ExerciseController*> CardList() const;
    bool NoExerciseLeftShown() const { return m_summary.allDone; }
    int Total() const { return m_summary.total; }
    int Done() const { return m_summary.done; }
    int Left() const { return m_summary.left; }
    QString CountdownTime() const { return m_countdownTime; }
    bool CountdownRunning() const { return m_timer.isActive(); }
    const QTimer& CountdownTimer() const { return m_timer; }

signals:
    void cardsChanged();
    void countdownChanged();

private:
    void Gate(void (ExerciseListController::*go)(), void (ExerciseListController::*offer)());

    QList<QPointer<ExerciseController>> m_cards;
    ExerciseListSummary m_summary;
    DayCountdown m_countdown;
    QTimer m_timer; // the one timer of the day countdown
    QString m_countdownTime;
};
