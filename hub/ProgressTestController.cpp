/*
 * Drives the progress test on screen: countdown, question screens, result, and the message shown
 * when no test can be made. The test controller owns the run and the question screens, and
 * questionMode points to the newest one, which is normally built while the previous one is still
 * being answered. Answers and time-outs go through each screen's TestQuestionScreen, and leaving a
 * question calls back into the test controller, which plays the next question or shows the result.
 * Hiding the test also destroys its questions.
 */
#include "ProgressTestController.h"

#include "LessonPictures.h"
#include "Player.h"
#include "SoundPlayer.h"
#include "Utility.h"
#include "Vocabulary.h"
#include "Words.h"

namespace {
// Takes the sound as a member pointer and stays silent when there is no audio controller.
void Play(void (SoundPlayer::*sound)())
{
    if (DontDestroy::audioController)
        (DontDestroy::audioController->*sound)();
}
} // namespace

// ---- a tile ----------------------------------------------------------------------------

PremiumTestAnswer::PremiumTestAnswer(PremiumTestQuestionController* question, int slot)
    : QObject(question), m_question(question), m_slot(slot)
{
}

void PremiumTestAnswer::Choose() { m_question->Choose(m_slot); }

void PremiumTestAnswer::ShowAnswer(bool correct)
{
    m_look = correct ? QStringLiteral("right") : QStringLiteral("wrong");
    emit changed();
}

// ---- a question screen -----------------------------------------------------------------

PremiumTestQuestionController::PremiumTestQuestionController(PremiumTestController* test, const TestQuestion& question,
                                                             const QuestionTiles& tiles, QObject* parent)
    : ScreenController(parent), testQuestion(question), randomWrongWords(tiles.randomWrongWords), m_test(test),
      m_correctSlot(tiles.correctSlot)
{
    m_sentence = ProgressTest::BoldSentence(question.Sentence, question.TestWord);
    for (int k = 0; k < 4; ++k) {
        auto* tile = new PremiumTestAnswer(this, k);
        tile->wordId = tiles.wordIds[static_cast<size_t>(k)];
        tile->picture = LessonPictures::PictureOf(tile->wordId);
        // A word that is not found leaves the tile without a caption from the vocabulary, but the
        // tile is still added, so slot numbers keep matching m_answers.
        if (const VocabularyWord* w = Vocabulary::SearchWordById(tile->wordId))
            tile->nativeWord = w->native;
        m_answers.append(tile);
    }
}

int PremiumTestQuestionController::TotalQuestions() const { return m_test ? m_test->SheetSize() : 0; }

void PremiumTestQuestionController::PlayQuestionMode()
{
    // Marks the screen as used, so PlayNewQuestion will not start it a second time.
    m_played = true;
    Show();
    Ui::SwitchDesign();
    emit slideIn();
}

// The usual moment for building the next question, while the learner is still on this one. If
// QuestionLeft has already preloaded it, questionMode no longer points here and nothing more is
// built.
void PremiumTestQuestionController::AnimationInFinished()
{
    // Answered and moved on during the slide-in: the next one is already there.
    if (m_test && m_test->questionMode == this && m_test->run.PreloadsAfter(testQuestion))
        m_test->PreloadNewQuestion();
}

void PremiumTestQuestionController::AnimationOutFinished()
{
    emit removed();
    // Deletion waits for the event loop, so a call that is still running inside this object can
    // return first.
    deleteLater();
}

void PremiumTestQuestionController::Choose(int slot)
{
    // Once the screen has been left, taps made while it slides out are ignored.
    if (!m_test || m_left)
        return;
    const bool correct = slot == m_correctSlot;
    switch (m_screen.Choose(correct, m_test->run.testData)) {
    case TestQuestionScreen::Answer::Ignored:
        return;
    case TestQuestionScreen::Answer::Correct:
        Play(&SoundPlayer::CorrectAnswerSound);
        m_answers[slot]->ShowAnswer(true);
        break;
    case TestQuestionScreen::Answer::Wrong:
        Play(&SoundPlayer::WrongAnswerSound);
        m_answers[slot]->ShowAnswer(false);
        // After a wrong tap the right tile is revealed as well.
        m_answers[m_correctSlot]->ShowAnswer(true);
        break;
    }
    emit answeredChanged();
}

void PremiumTestQuestionController::NextClicked()
{
    Ui::Tap();
    if (m_screen.PressNext())
        ShowNextQuestion();
}

void PremiumTestQuestionController::Tick(double dt)
{
    // A preloaded screen that is not shown yet does not lose time, and one that is sliding out no
    // longer counts.
    if (!IsShown() || m_left)
        return;
    const bool timedOut = m_screen.Tick(dt);
    emit timerChanged();
    if (timedOut)
        ShowNextQuestion();
}

void PremiumTestQuestionController::ShowNextQuestion()
{
    // Set before anything else, so that taps, ticks and a reject arriving from here on do nothing.
    m_left = true;
    emit slideOut();
    if (m_test)
        m_test->QuestionLeft(this);
}

void PremiumTestQuestionController::RejectTest()
{
    if (!m_left && m_test)
        m_test->RejectPremiumTest();
}

// ---- the countdown ---------------------------------------------------------------------

PremiumCountdownController::PremiumCountdownController(PremiumTestController* test)
    : ScreenController(test), m_test(test)
{
}

void PremiumCountdownController::StartCountdown()
{
    // Must come before the branch below: CountdownFinished returns at once when this screen is not
    // shown.
    Show();
    if (Player::profile.gameSettings.isExerciseCountdownEnabled)
        emit startAnimation();
    else
        CountdownFinished();
}

void PremiumCountdownController::CountdownFinished()
{
    // An animation that ends after the test was hidden must not start a question. Since Hide
    // follows below, a second call also stops here.
    if (!IsShown())
        return;
    emit slideOut();
    Hide();
    m_test->PlayNewQuestion();
}

// ---- the result ------------------------------------------------------------------------

PremiumTestResultController::PremiumTestResultController(PremiumTestController* test)
    : ScreenController(test), m_test(test)
{
}

void PremiumTestResultController::OnShow()
{
    Ui::SwitchDesign();
    Play(&SoundPlayer::CorrectAnswerSound);
    const PremiumTest& test = Player::profile.gameSettings.premiumTest;
    m_trophyPoints = ProgressTest::ScoreText(test.currentScore);
    m_points = ProgressTest::ScoreText(test.highScore);
    // Band 0 means the score is out of range, and the previous award then stays.
    if (const int band = ProgressTest::AwardBand(test.currentScore))
        m_award = band;
    emit drawn();
    emit slideIn();
}

void PremiumTestResultController::SeeTestHistory()
{
    Ui::Tap();
    // This hides the result screen too, so the history opens with nothing of the test left
    // showing.
    m_test->HideTest();
    if (m_test->premiumTestHistory) {
        m_test->premiumTestHistory->BringToFront();
        m_test->premiumTestHistory->Show();
    }
}

void PremiumTestResultController::CloseTest()
{
    Ui::Tap();
    m_test->HideTest();
}

// ---- the test --------------------------------------------------------------------------

PremiumTestController::PremiumTestController(QObject* parent)
    : ScreenController(parent), m_questionsWrap(new ScreenController(this)),
      m_countdown(new PremiumCountdownController(this)), m_result(new PremiumTestResultController(this))
{
    // The draw includes both ends, so the span needs the extra 1: slots 0 to 3 ask for an index
    // among 4.
    draw = [](int lo, int hi) { return lo + Words::RandomIndex(hi - lo + 1); };
}

QList<PremiumTestQuestionController*> PremiumTestController::Questions() const
{
    // The list is read from the object tree: a question belongs to it as long as this controller
    // is its direct parent.
    return findChildren<PremiumTestQuestionController*>(Qt::FindDirectChildrenOnly);
}

void PremiumTestController::StartPremiumTest()
{
    Ui::Tap();
    // Old questions and any message are cleared before the new sheet is made, since the check on
    // questionMode below relies on it being empty unless the preload succeeds.
    CleanTest();
    const TestSheetStatus status = run.Start(Words::Now());
    if (status != TestSheetStatus::Ready) {
        ShowMessage(status);
        return;
    }
    PreloadNewQuestion();
    if (!questionMode) // a question whose pictures cannot be drawn
        return;
    StartCountdown();
}

void PremiumTestController::CleanTest()
{
    run.currentWordKey = 0;
    DestroyQuestions();
    m_result->Hide();
    m_countdown->Hide();
    m_questionsWrap->Hide();
    if (!m_message.isEmpty()) {
        m_message.clear();
        emit messageChanged();
    }
    if (premiumTestHistory)
        premiumTestHistory->Hide();
    BringToFront();
    Show();
}

void PremiumTestController::PreloadNewQuestion()
{
    const std::optional<TestQuestion> question = run.PreloadNewQuestion();
    if (!question)
        return;
    const std::optional<QuestionTiles> tiles = ProgressTest::FillQuestion(*question, draw);
    if (!tiles) {
        // ShowMessage also destroys the questions and clears questionMode, which is how
        // StartPremiumTest notices the failure.
        ShowMessage(TestSheetStatus::TooFewWords);
        return;
    }
    auto* screen = new PremiumTestQuestionController(this, *question, *tiles, this);
    // Set before the signal, so whoever receives it already sees the new screen as the current
    // one.
    questionMode = screen;
    emit questionPreloaded(screen);
}

void PremiumTestController::StartCountdown() { m_countdown->StartCountdown(); }

void PremiumTestController::PlayNewQuestion()
{
    m_questionsWrap->Show();
    // questionMode may be empty after a failed preload, and then no question is played.
    if (questionMode && !questionMode->WasPlayed())
        questionMode->PlayQuestionMode();
}

void PremiumTestController::QuestionLeft(PremiumTestQuestionController* question)
{
    // The last question leads to the result; with 15 questions that is Id 14.
    if (!run.PreloadsAfter(question->testQuestion)) {
        ShowPremiumTestResult();
        return;
    }
    // Normally the next question already waits in questionMode. If it still points to the one
    // being left, the preload has not happened yet and must come before PlayNewQuestion.
    if (questionMode == question) // moved on before its slide-in ended
        PreloadNewQuestion();
    PlayNewQuestion();
}

void PremiumTestController::RejectPremiumTest()
{
    HideTest();
    ShowHistory();
}

void PremiumTestController::ShowPremiumTestResult()
{
    // The score is written to the profile first, because the result screen's OnShow reads it from
    // there.
    run.ShowPremiumTestResult();
    m_result->BringToFront();
    m_result->Show();
}

void PremiumTestController::CloseMessage()
{
    Ui::Tap();
    RejectPremiumTest();
}

void PremiumTestController::HideTest()
{
    m_result->Hide();
    m_countdown->Hide();
    m_questionsWrap->Hide();
    Hide();
    // A question may be the caller here, through RejectTest; its deletion is deferred, so it still
    // exists when the call returns.
    DestroyQuestions();
}

void PremiumTestController::ShowMessage(TestSheetStatus status)
{
    // Questions go first, so that none stays playable behind the message.
    DestroyQuestions();
    m_message = status == TestSheetStatus::NoQuestions ? QStringLiteral("PTEST_NO_QUESTIONS")
                                                       : QStringLiteral("PTEST_TOO_FEW_WORDS");
    emit messageChanged();
}

void PremiumTestController::DestroyQuestions()
{
    for (PremiumTestQuestionController* q : Questions()) {
        // Detaching takes the screen out of Questions() at once, although the object itself lives
        // on until its deferred deletion. The loop runs over a returned list, so this does not
        // disturb it.
        q->setParent(nullptr);
        q->AnimationOutFinished();
    }
    questionMode.clear();
}

void PremiumTestController::ShowHistory()
{
    if (!premiumTestHistory)
        return;
    premiumTestHistory->BringToFront();
    premiumTestHistory->Show();
}
