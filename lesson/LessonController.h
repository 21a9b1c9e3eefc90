#pragma once

#include "LessonHearts.h"
#include "LessonSession.h"
#include "ScreenController.h"
#include "platform/TaskScope.h"

#include <QPointer>

class LessonOverController;
class OfflineNoticeController;
class ReportNoticeController;
Q_MOC_INCLUDE("NoticeController.h")
class ProgressBarController;
class QuestionModeController;
class HeartExerciseController;
class UnlimitedHeartsController;
Q_MOC_INCLUDE("LessonOverController.h")
Q_MOC_INCLUDE("HeartExerciseController.h")
Q_MOC_INCLUDE("UnlimitedHeartsController.h")
Q_MOC_INCLUDE("ProgressBarController.h")
Q_MOC_INCLUDE("QuestionModeController.h")

// The driver of the "Lesson" scene: runs one lesson of LessonSession through its screens. It
// starts the lesson, puts each question on screen (`questionMode`), plays what an answer
// sounds like, keeps the bar up to date, takes the card's next step and ends on the lesson-over
// screen. All the lesson's rules are the session's.
class LessonController : public ScreenController, public LessonQuestions {
    Q_OBJECT
    Q_INTERFACES(LessonQuestions)
    QML_ELEMENT
    Q_PROPERTY(ProgressBarController* progressBarController MEMBER progressBarController)
    Q_PROPERTY(LessonOverController* lessonOverController MEMBER lessonOverController)
    // The gift overlay of a lesson that costs no hearts, and the earn-a-heart lesson's reward.
    Q_PROPERTY(UnlimitedHeartsController* unlimitedMode MEMBER unlimitedMode)
    Q_PROPERTY(HeartExerciseController* heartExerciseReward MEMBER heartExerciseReward)
    // The word card's notices: the failed report (offline, its dismissal retries) and the sent one.
    Q_PROPERTY(OfflineNoticeController* offlineNotice MEMBER offlineNotice)
    Q_PROPERTY(ReportNoticeController* reportNotice MEMBER reportNotice)
    // The question on screen, and the one sliding out.
    Q_PROPERTY(QuestionModeController* questionMode READ QuestionMode NOTIFY questionModeChanged)
    Q_PROPERTY(QuestionModeController* previousQuestion READ PreviousQuestion NOTIFY questionModeChanged)
    // The next question, built hidden one step ahead (none while nothing is preloaded); going on
    // shows it.
    Q_PROPERTY(QuestionModeController* preloadedQuestion READ PreloadedQuestion NOTIFY preloadedQuestionChanged)

public:
    explicit LessonController(QObject* parent = nullptr);
    ~LessonController() override;

    ProgressBarController* progressBarController = nullptr;
    LessonOverController* lessonOverController = nullptr;
    UnlimitedHeartsController* unlimitedMode = nullptr;
    HeartExerciseController* heartExerciseReward = nullptr;
    OfflineNoticeController* offlineNotice = nullptr;
    ReportNoticeController* reportNotice = nullptr;

    LessonSession& session() { return m_session; }

    QuestionModeController* QuestionMode() const { return m_current; }
    QuestionModeController* PreviousQuestion() const { return m_previous; }
    QuestionModeController* PreloadedQuestion() const { return m_preloaded; }

    // The countdown's preparation and the first question; a lesson without words goes back
    // to the hub.
    Q_INVOKABLE void StartLesson();
    // The countdown's preparation: the words, the bar and the first question built; false when
    // there was no word and the scene goes back to the hub.
    bool PrepareLesson();
    // Starts the preloaded question.
    Q_INVOKABLE void PlayNewQuestion() override;
    // The end of the countdown: the first question, or first the gift overlay when the job
    // costs no hearts while the learner keeps five hearts.
    Q_INVOKABLE void StartFirstQuestion();
    Q_INVOKABLE void ShowUnlimedModeAsGift();
    // The end of an earn-a-heart lesson: its heart (below five, saved), then its reward panel.
    Q_INVOKABLE void GiveHeartForExercise();
    // Leaves without saving anything of the lesson.
    Q_INVOKABLE void AbortLesson();

    // ---- called by the question screens ----
    void PlayAnswerEffect(const AnswerEffect& effect);
    void HeartLost();
    void TapSound();
    void WrongSound();
    // `asker` names the sound button whose waves pulse while it plays.
    void PlayWord(const LessonQuestion& question, int which, bool slowly, const QString& asker);
    // The card's next (or remember) button; `decided` is a step the session already took.
    void CardStepFor(QuestionModeController* question, std::optional<CardStep> decided = std::nullopt);
    // The card's remove confirmation: the word leaves the learner's study and the card's button
    // is pressed.
    void RemoveWord(QuestionModeController* question);
    // The whole profile to the word server, fire and forget.
    void SaveProfileDataOnServerIE();
    // Uploads still waiting for their answer.
    int RunningUploads() const { return m_tasks.Running(); }
    void DrawQuestionModeName(const QString& titleKey, const QString& modeType);
    void StopSkipAnimation();
    // A cheer-up text key for a result.
    QString DrawCheerup(bool good);
    // Follows the session's preloaded question: its hidden screen is built, or a replaced one
    // dropped (deleted later, so that nothing is left pointing at it).
    void PrebuildPreloadedQuestion();

signals:
    void questionModeChanged();
    void preloadedQuestionChanged();
    // The lesson had no word to ask.
    void allDone();

private:
    void Finish();
    // The question's word decoded ahead, at normal speed and slowed, in each voice it may use.
    void PrepareWordSound(const LessonQuestion& question);

    LessonSession m_session;
    QPointer<QuestionModeController> m_current;
    QPointer<QuestionModeController> m_previous;
    QPointer<QuestionModeController> m_preloaded;
    TaskScope m_tasks; // last: the upload ends with the scene
};
