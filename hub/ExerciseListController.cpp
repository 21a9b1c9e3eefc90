/*
 * Runs the exercise list from drawing to lesson start. DrawExercises rebuilds the cards from
 * today's exercises, and once all are done a one-second timer feeds DayCountdown, whose ticks can
 * end the timer and call the daily loader. A card's start checks the interval lock, records its
 * exercise and goes through the gate, which gets two callbacks: one continues to the lesson
 * countdown, the other offers an ad that leads to the same continuation. The repeat and learn
 * starts share that gate but record their job only in the continuation.
 */
#include "ExerciseListController.h"

#include "ExerciseCards.h"
#include "RateApp.h"
#include "StudyGate.h"
#include "StudyStart.h"
#include "Words.h"

#include <QMetaObject>

// ---- popups ----

void PopupWaitOneHourController::ShowPopup(const QString& totalMinutes)
{
    // The minutes are set before the base class shows the popup, so it doesn't open with the text
    // of an earlier call.
    m_timeleft = totalMinutes;
    emit timeleftChanged();
    PopupController::ShowPopup();
}

void PopupWaitOneHourController::ClosePopup()
{
    Ui::Tap();
    PopupController::ClosePopup();
}

// ---- one card ----

ExerciseController::ExerciseController(int exerciseId, bool isFinished, int accuracyRate, ExerciseListController* list)
    : QObject(list), m_exerciseId(exerciseId), m_isFinished(isFinished), m_accuracyRate(accuracyRate), m_list(list)
{
}

void ExerciseController::SetParams()
{
    const auto& list = Words::dailyExercises().exerciseList;
    // The id is an index into today's list, which may have changed since the card was made; an id
    // outside it leaves the fields as they are and emits nothing.
    if (m_exerciseId < 0 || m_exerciseId >= static_cast<int>(list.size()))
        return;
    const Exercise& exercise = list[static_cast<std::size_t>(m_exerciseId)];
    m_titleKey = ExerciseCards::TitleKey(exercise.title);
    m_exerciseType = exercise.exerciseType;
    m_minutes = ExerciseCards::EstimatedMinutes(exercise.wordList.size());
    namespace T = ExerciseTitles;
    const QString& title = exercise.title;
    // Unlike the title key, which becomes empty for an unknown title, the icon falls back to the
    // new-words picture.
    m_iconImage = title == T::NewWords          ? QStringLiteral("icon_new_words")
                  : title == T::IntervalTest    ? QStringLiteral("icon_interval")
                  : title == T::StrugglingWords ? QStringLiteral("icon_struggling")
                  : title == T::DictionaryWords ? QStringLiteral("icon_dictionary")
                  : title == T::PopularWords    ? QStringLiteral("icon_popular_words")
                                                : QStringLiteral("icon_new_words");
    emit paramsChanged();
}

QString ExerciseController::StartKey() const { return ExerciseCards::StartButtonKey(m_isFinished); }

int ExerciseController::Stars() const { return m_isFinished ? ExerciseCards::Stars(m_accuracyRate) : 0; }

QString ExerciseController::BgImage() const
{
    return m_isFinished ? QStringLiteral("exercise_done") : QStringLiteral("exercise");
}

QString ExerciseController::SubBgImage() const
{
    switch (ExerciseCards::Mark(m_isFinished, m_accuracyRate)) {
    case CardMark::Hat:
        return QStringLiteral("exercise_hat");
    case CardMark::HatDone:
        return QStringLiteral("exercise_hat_done");
    case CardMark::CrownDone:
        return QStringLiteral("exercise_crown_done");
    }
    return QString();
}

void ExerciseController::StartExercise()
{
    Ui::Tap();
    // The QPointer turns null once the list is destroyed, and without the list there is nothing to
    // show a popup or start the lesson.
    if (!m_list)
        return;
    const IntervalLock lock = ExerciseCards::CheckIntervalLock(m_exerciseType, Words::Now());
    if (lock.kind == IntervalLock::NotDoneYet) {
        m_list->ShowPopupNewWordsNotDoneYet();
        return;
    }
    if (lock.kind == IntervalLock::Wait) {
        // The overload with a text opens the wait popup, not the not-done-yet popup of the branch
        // above.
        m_list->ShowPopupNewWordsNotDoneYet(QString::number(lock.minutesLeft));
        return;
    }
    // Recorded before the gate, because ContinueWithStudyDaily only shows the countdown and no
    // longer knows which card was tapped.
    StudyGate::RecordDailyExercise(m_exerciseId);
    m_list->StartDailyExercise();
}

// ---- the list ----

ExerciseListController::ExerciseListController(QObject* parent) : ScreenController(parent)
{
    m_timer.setInterval(1000);
    // Connected once here, so restarting the timer in later drawings never makes a timeout tick
    // twice.
    connect(&m_timer, &QTimer::timeout, this, &ExerciseListController::NewExerciseIsAvailableIn);
}

QList<ExerciseController*> ExerciseListController::CardList() const
{
    QList<ExerciseController*> out;
    // A QPointer entry is null when its card has been destroyed elsewhere; such entries are
    // skipped.
    for (const auto& card : m_cards)
        if (card)
            out.append(card.data());
    return out;
}

void ExerciseListController::DrawExercises()
{
    // Deletion is deferred through Ui::DeleteLater, while clearing the list drops the old cards
    // from it at once.
    Ui::DeleteLater(m_cards);
    m_cards.clear();
    const Exercises& daily = Words::dailyExercises();
    for (std::size_t i = 0; i < daily.exerciseList.size(); ++i) {
        const Exercise& exercise = daily.exerciseList[i];
        // The index becomes the card's exerciseId, so it must follow the order of exerciseList.
        // The list as parent owns the card.
        auto* card = new ExerciseController(static_cast<int>(i), exercise.isFinished, exercise.accuracyRate, this);
        card->SwitchDesign();
        card->SetParams();
        m_cards.append(card);
    }
    // Must be updated before cardsChanged, which also notifies the total, done, left and all-done
    // properties read from it.
    m_summary = ExerciseCards::Summarize(daily);
    emit cardsChanged();
    if (m_summary.allDone) {
        // One timer per list: a drawing restarts it, never adds a second one.
        m_countdown.Restart();
        m_timer.start();
        // The first tick runs at once so that the text doesn't wait a second. It follows start()
        // so that a stopping tick really ends the timer.
        NewExerciseIsAvailableIn();
    }
    AskForRateApp(m_summary.done);
}

void ExerciseListController::NewExerciseIsAvailableIn()
{
    // A missing panel counts as hidden, so the tick then asks to stop.
    const CountdownTick tick = m_countdown.Tick(Words::Now(), exercises && exercises->IsShown());
    m_countdownTime = tick.time;
    if (tick.stop)
        m_timer.stop();
    // Emitted after the possible stop, because countdownRunning reads the timer's state and shares
    // this signal.
    emit countdownChanged();
    if (tick.startDailyLoad) {
        if (exercises)
            exercises->Hide();
        // The loader is held as a plain QObject, so the method is called by name and must be a
        // slot or invokable there.
        if (loadWordsController)
            QMetaObject::invokeMethod(loadWordsController, "LoadWordsByExercises");
    }
}

void ExerciseListController::ReScheduleExercises()
{
    Words::ScheduleDailyExercises();
    DrawExercises();
}

void ExerciseListController::AskForRateApp(int exercisesDone)
{
    // Without a popup the && style shortcut of the condition returns before RateApp::ShouldAsk is
    // called.
    if (!popupRateAppController || !RateApp::ShouldAsk(exercisesDone, Words::Now()))
        return;
    popupRateAppController->ShowSubPopup(askRate, true);
}

void ExerciseListController::Gate(void (ExerciseListController::*go)(), void (ExerciseListController::*offer)())
{
    // Binds both member pointers to this list, so each start only names its pair of continuations.
    // The lambdas hold a raw this and must not run after the list is destroyed.
    StudyStart::Gate(profileHeaderController, [this, go] { (this->*go)(); }, [this, offer] { (this->*offer)(); });
}

void ExerciseListController::StartDailyExercise()
{
    Gate(&ExerciseListController::ContinueWithStudyDaily, &ExerciseListController::ContinueWithAddDaily);
}

void ExerciseListController::StartRepeatWords()
{
    Ui::Tap();
    Gate(&ExerciseListController::ContinueWithStudyRepeat, &ExerciseListController::ContinueWithAdRepeat);
}

void ExerciseListController::StartLearnWords()
{
    Ui::Tap();
    Gate(&ExerciseListController::ContinueWithStudyNew, &ExerciseListController::ContinueWithAdNew);
}

void ExerciseListController::StartEarnOneHeart()
{
    StudyGate::RecordEarnOneHeart();
    StudyStart::ShowCountdown(exercisesScene, fakeLessonCountdownScene);
}

void ExerciseListController::ContinueWithStudyDaily() { StudyStart::ShowCountdown(exercisesScene, fakeLessonCountdownScene); }

void ExerciseListController::ContinueWithStudyRepeat()
{
    // Recorded here and not at the tap, so both the direct way and the way through the ad store
    // the job just before the countdown.
    StudyGate::RecordRepeatWords();
    ContinueWithStudyDaily();
}

void ExerciseListController::ContinueWithStudyNew()
{
    StudyGate::RecordLearnWords();
    ContinueWithStudyDaily();
}

void ExerciseListController::ContinueWithAddDaily()
{
    StudyStart::OfferAd(advertisingController, [this] { ContinueWithStudyDaily(); });
}

void ExerciseListController::ContinueWithAdRepeat()
{
    StudyStart::OfferAd(advertisingController, [this] { ContinueWithStudyRepeat(); });
}

void ExerciseListController::ContinueWithAdNew()
{
    // The continuation is passed as a callback, so learning new words is recorded only if the ad
    // offer calls it.
    StudyStart::OfferAd(advertisingController, [this] { ContinueWithStudyNew(); });
}

void ExerciseListController::ShowPopupNewWordsNotDoneYet()
{
    if (popupNewWordsNotDoneYetController)
        popupNewWordsNotDoneYetController->ShowPopup();
}

void ExerciseListController::ShowPopupNewWordsNotDoneYet(const QString& totalMinutes)
{
    if (popupWaitOneHourController)
        popupWaitOneHourController->ShowPopup(totalMinutes);
}
