/*
 * Drives one lesson by turning the session's decisions into screens, sounds and bar updates.
 * PrepareLesson builds the first question hidden, and StartFirstQuestion shows it or the gift
 * overlay. PlayNewQuestion then moves the screens on by one: preloaded becomes current, current
 * becomes previous, and the old previous is deleted. Question screens report back through
 * CardStepFor and RemoveWord, whose step leads to another question, a slider, the heart reward or
 * Finish. The bar, the overlays and the sound player may be absent, so they are checked before
 * use.
 */
#include "LessonController.h"

#include "HeartExerciseController.h"
#include "LessonOverController.h"
#include "ProfileUpload.h"
#include "ProgressBarController.h"
#include "QuestionModeController.h"
#include "SoundPlayer.h"
#include "UnlimitedHeartsController.h"
#include "Utility.h"

namespace {

const char* const kGoodCheerups[] = {
    "CHEERUP_GOOD_YOUAREAWESOME", "CHEERUP_GOOD_BEAUTIFUL", "CHEERUP_GOOD_GOODJOB", "CHEERUP_GOOD_WHATA",
    "CHEERUP_GOOD_YOUDID", "CHEERUP_GOOD_THATS", "CHEERUP_GOOD_WELLDONE", "CHEERUP_GOOD_KEEPGOING",
    "CHEERUP_GOOD_KEEPPUSHING", "CHEERUP_GOOD_OHYES", "CHEERUP_GOOD_CONGRATULATIONS", "CHEERUP_GOOD_THISONE",
    "CHEERUP_GOOD_NOWORDS", "CHEERUP_GOOD_ILOVE", "CHEERUP_GOOD_YOUARE", "CHEERUP_GOOD_GOOD",
    "CHEERUP_GOOD_EXCELLENT", "CHEERUP_GOOD_RIGHTON", "CHEERUP_GOOD_THATSAREAL", "CHEERUP_GOOD_YOUMASTERED",
    "CHEERUP_GOOD_ITSPERFECT", "CHEERUP_GOOD_YOUAREFANTASTIC", "CHEERUP_GOOD_GREAT",
};
const char* const kBadCheerups[] = {
    "CHEERUP_BAD_WHATSTHEMATTER", "CHEERUP_BAD_WHATS_WRONG", "CHEERUP_BAD_AREYOUALL", "CHEERUP_BAD_YOULOOK",
    "CHEERUP_BAD_CHEERUP", "CHEERUP_BAD_CHINUP", "CHEERUP_BAD_ITSNOTSO", "CHEERUP_BAD_EVERYTHING",
    "CHEERUP_BAD_LOOKON", "CHEERUP_BAD_ITSNOTTHE", "CHEERUP_BAD_THATSOK", "CHEERUP_BAD_ITHAPPENS",
    "CHEERUP_BAD_NOPROBLEM", "CHEERUP_BAD_DONTWORRY", "CHEERUP_BAD_THATSALL", "CHEERUP_BAD_NEVER",
    "CHEERUP_BAD_FORGET", "CHEERUP_BAD_NOHARM", "CHEERUP_BAD_IQUITE", "CHEERUP_BAD_ITSALL", "CHEERUP_BAD_ITSOK",
};

SoundPlayer* Player() { return DontDestroy::audioController; }

} // namespace

LessonController::LessonController(QObject* parent) : ScreenController(parent) {}

LessonController::~LessonController() = default;

void LessonController::StartLesson()
{
    // False means the scene is already going back to the hub, so no question may be started.
    if (PrepareLesson())
        StartFirstQuestion();
}

bool LessonController::PrepareLesson()
{
    if (m_session.PrepareLesson() == LessonStart::AllDone) {
        emit allDone();
        Ui::LoadScene(QStringLiteral("Game"));
        return false;
    }
    if (progressBarController) {
        progressBarController->DrawHearts();
        progressBarController->UpdateProgressBarData(false);
    }
    PrebuildPreloadedQuestion(); // the first question is built while the countdown runs
    return true;
}

void LessonController::StartFirstQuestion()
{
    if (m_session.ShowsUnlimitedGiftFirst())
        ShowUnlimedModeAsGift();
    else
        PlayNewQuestion();
}

// A spent overlay counts as a missing one. When the overlay is shown, no question starts here;
// that waits for a later PlayNewQuestion call.
void LessonController::ShowUnlimedModeAsGift()
{
    // Without its overlay in the scene the lesson starts at once.
    if (unlimitedMode && !unlimitedMode->IsSpent())
        unlimitedMode->Show();
    else
        PlayNewQuestion();
}

void LessonController::GiveHeartForExercise()
{
    m_session.GiveHeartForExercise(); // once per lesson: the card's last step may have given it
    PrebuildPreloadedQuestion();
    if (heartExerciseReward)
        heartExerciseReward->Show();
    else
        Ui::LoadScene(QStringLiteral("Game"));
}

void LessonController::PlayNewQuestion()
{
    std::shared_ptr<LessonQuestion> question = m_session.PlayNewQuestion();
    if (!question) {
        // A null question means there is nothing left to ask. The check keeps a lesson that has
        // already ended from being stopped and finished again from here.
        if (!m_session.isFinished()) {
            m_session.StopLesson();
            Finish();
        }
        return;
    }
    // Only the current screen and the one sliding out are kept. The older one is deleted through
    // the event loop, so a handler of it that is still running can return first.
    if (m_previous)
        m_previous->deleteLater();
    m_previous = m_current;
    // Compares the question objects by address, not by content: a prebuilt screen is used only if
    // it was made for this very question.
    if (m_preloaded && &m_preloaded->question() == question.get()) {
        m_current = m_preloaded;
        // Cleared without deleting, because the screen now belongs to m_current; otherwise the
        // next prebuild would delete the question on display.
        m_preloaded = nullptr;
        emit preloadedQuestionChanged();
    } else {
        // Nothing was prebuilt (the card was left before the slide-in ended).
        PrebuildPreloadedQuestion();
        m_current = QuestionModeController::Create(this, std::move(question), this);
        // `question` has been moved from by now, so the word is read through the new screen.
        PrepareWordSound(m_current->question());
    }
    // Must come before Show(): PlayWord reads the session's audio folder, and some modes play the
    // word as they slide in.
    m_session.CreateAudioFolderPath();
    DrawQuestionModeName(m_current->question().TitleKey(), m_current->question().ModeTypeName());
    m_current->Show();
    emit questionModeChanged();
}

void LessonController::PrebuildPreloadedQuestion()
{
    // Once the lesson ended nothing more is shown.
    const std::shared_ptr<LessonQuestion> next = m_session.isFinished() ? nullptr : m_session.preloadedQuestion();
    // Nothing to do when the screens already match the session: either the prebuilt screen holds
    // the session's next question, or both are empty. This makes the method cheap to call again
    // after any change.
    if (m_preloaded ? next && &m_preloaded->question() == next.get() : !next)
        return;
    if (m_preloaded)
        m_preloaded->deleteLater();
    m_preloaded = next ? QuestionModeController::Create(this, next, this) : nullptr;
    if (m_preloaded)
        PrepareWordSound(*next);
    emit preloadedQuestionChanged();
}

void LessonController::PrepareWordSound(const LessonQuestion& question)
{
    if (!Player())
        return;
    // Every card plays the word, also slowly; modes 2, 3 and 5 play it as they slide in. The
    // voice is drawn when the question starts: each folder it may draw is prepared.
    const QString name = QString::number(question.lessonWord->i);
    // The name is the plain word id, the one PlayWord uses when `which` is 0, so the prepared
    // sound matches the later request.
    for (const QString& folder : m_session.AudioFolderPaths())
        Player()->PrepareLessonAudio(*question.lessonWord, name, folder, true);
}

void LessonController::AbortLesson()
{
    TapSound();
    Ui::LoadScene(QStringLiteral("Game"));
}

void LessonController::PlayAnswerEffect(const AnswerEffect& effect)
{
    if (effect.playCorrectSound && Player())
        Player()->CorrectAnswerSound();
    if (effect.playWrongSound)
        WrongSound();
    // The sounds come before this check, so they play even in a scene without a bar.
    if (!progressBarController)
        return;
    progressBarController->UpdateProgressBarData(effect.showPointsPopup);
    if (effect.heartLost)
        progressBarController->UpdateHeartsInProgressBarData();
}

void LessonController::HeartLost()
{
    if (progressBarController)
        progressBarController->UpdateHeartsInProgressBarData();
}

void LessonController::TapSound()
{
    if (Player())
        Player()->PlayBtnClickAudio();
}

void LessonController::WrongSound()
{
    if (Player())
        Player()->WrongAnswerSound();
}

void LessonController::PlayWord(const LessonQuestion& question, int which, bool slowly, const QString& asker)
{
    if (!Player())
        return;
    QString name = QString::number(question.lessonWord->i);
    // For word 120, `which` 0 gives "120", 1 gives "120-0" and 2 gives "120-1".
    if (which > 0)
        name += QStringLiteral("-%1").arg(which - 1);
    Player()->PlayLessonAudio(*question.lessonWord, name, m_session.audioFolderPath, asker, slowly);
}

void LessonController::CardStepFor(QuestionModeController* question, std::optional<CardStep> decided)
{
    // Only the screen in front may move the lesson on. A late press on the card that is sliding
    // out is dropped, so one question cannot cause two steps.
    if (!question || question != m_current)
        return;
    LessonQuestion& card = question->question();
    const bool remember = card.mode == QuestionModes::NewWord;
    // A step the caller already decided wins and the session is not asked again. Otherwise a
    // new-word card takes the remember step and the other modes take the next-question step.
    const CardStep step = decided ? *decided
                                  : remember ? m_session.RememberStep(card) : m_session.NextQuestionStep(card);
    if (remember && step != CardStep::Ignored) {
        // The remember button counts a correct answer.
        if (Player())
            Player()->CorrectAnswerSound();
        // The points popup is left out when the session uses the short panel.
        if (progressBarController)
            progressBarController->UpdateProgressBarData(!m_session.UsesShortPanel());
    }
    switch (step) {
    case CardStep::Ignored:
        return;
    case CardStep::PlayNextQuestion:
        PlayNewQuestion();
        return;
    // The two slider steps leave the current question in place; only the bar reacts.
    case CardStep::ShowFreeRefillSlider:
        if (progressBarController)
            progressBarController->ShowFreeRefillSlider();
        return;
    case CardStep::ShowHeartFinishSlider:
        if (progressBarController)
            progressBarController->ShowHeartFinishSlider();
        return;
    case CardStep::GaveHeartForExercise:
        GiveHeartForExercise();
        return;
    case CardStep::LessonCompleted:
        Finish();
        return;
    }
}

void LessonController::RemoveWord(QuestionModeController* question)
{
    if (!question || question != m_current)
        return;
    const RemoveWordResult removed = m_session.RemoveWord(question->question());
    // The screen built for the replaced question is dropped before the step is taken, since that
    // step may show the next question at once.
    if (removed.preloadedReplaced)
        PrebuildPreloadedQuestion();
    // Passing the session's step along keeps CardStepFor from asking for a second one for the same
    // card.
    CardStepFor(question, removed.step);
}

void LessonController::SaveProfileDataOnServerIE()
{
    // The profile as saved at this moment.
    m_tasks.Start([this, url = ProfileUpload::Url(), body = ProfileUpload::Body()]() -> QCoro::Task<> {
        // The answer is not read; a failure changes nothing.
        co_await m_tasks.PostForm(url, body);
    });
}

void LessonController::Finish()
{
    // With the session finished there is no next question, so this drops a screen that was still
    // prebuilt.
    PrebuildPreloadedQuestion();
    // Started before the check below, so the profile is uploaded even when the scene has no
    // lesson-over screen.
    SaveProfileDataOnServerIE();
    if (!lessonOverController)
        return;
    lessonOverController->isFreeRefillUsed = m_session.isFreeRefillUsed;
    lessonOverController->SetResults(m_session.outcome());
}

void LessonController::DrawQuestionModeName(const QString& titleKey, const QString& modeType)
{
    if (progressBarController)
        progressBarController->DrawQuestionModeName(titleKey, modeType);
}

void LessonController::StopSkipAnimation()
{
    if (progressBarController)
        progressBarController->StopSkipAnimation();
}

QString LessonController::DrawCheerup(bool good)
{
    const int count = good ? int(std::size(kGoodCheerups)) : int(std::size(kBadCheerups));
    // The bounds are the first and last index: 0 to 22 for the 23 good keys, 0 to 20 for the 21
    // bad ones. The counts come from the arrays, so a key can be added without a change here.
    const int k = m_session.Draw(0, count - 1);
    return QLatin1String(good ? kGoodCheerups[k] : kBadCheerups[k]);
}
