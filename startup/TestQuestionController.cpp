#include "TestQuestionController.h"

#include "BtnTestAnswer.h"
#include "TestController.h"
#include "Words.h"

#include <cmath>

TestQuestionController::TestQuestionController(QObject* parent) : ScreenController(parent)
{
    for (int k = 0; k < 4; ++k)
        answerList.append(new BtnTestAnswer(this));
}

QVariantList TestQuestionController::AnswerObjects() const
{
    QVariantList out;
    for (BtnTestAnswer* b : answerList)
        out.append(QVariant::fromValue<QObject*>(b));
    return out;
}

QString TestQuestionController::Emphasize(const QString& sentence, const QString& word)
{
    if (word.isEmpty())
        return sentence;
    QString out = sentence;
    return out.replace(word, QStringLiteral("<b>") + word + QStringLiteral("</b>"), Qt::CaseSensitive);
}

void TestQuestionController::PreloadQuestionMode()
{
    // The leave and Next buttons of the screen call RejectTest and NextClicked.
    if (m_nextShown) {
        m_nextShown = false;
        emit nextShownChanged();
    }
}

void TestQuestionController::ShowNextButton()
{
    if (!m_nextShown) {
        m_nextShown = true;
        emit nextShownChanged();
    }
    emit nextFadeIn();
}

void TestQuestionController::RejectTest()
{
    if (m_left)
        return;
    if (testController)
        testController->RejectTest();
}

void TestQuestionController::NextClicked()
{
    Ui::Tap();
    NextQuestion();
}

void TestQuestionController::PlayNewQuestion()
{
    m_played = true;
    Show();
    emit slideIn();
}

void TestQuestionController::AnimationInFinished()
{
    // The next question may already be preloaded (this one was answered during its slide-in).
    if (testController && testQuestion.Id != testController->SheetSize() - 1 && testController->questionMode == this)
        testController->PreloadNewQuestion();
}

void TestQuestionController::OnShow()
{
    m_active = true;
    Fill();
}

void TestQuestionController::Fill()
{
    m_sentence = Emphasize(testQuestion.Sentence, testQuestion.TestWord);
    const int size = testController ? testController->SheetSize() : 20;
    m_counter = Ui::Tr(QStringLiteral("TEST_QUESTION_COUNTER"),
                       {{QStringLiteral("question_id"), testQuestion.Id + 1},
                        {QStringLiteral("total_questions"), size}});
    m_correctSlot = Words::RandomIndex(4);
    PrepareRandomWrongWords();
    for (int k = 0; k < answerList.size() && k < 4; ++k) {
        BtnTestAnswer* b = answerList[k];
        if (!b)
            continue;
        b->testController = testController;
        b->answerList = this;
        const QString number = QString::number(k + 1) + u'.';
        if (k == m_correctSlot)
            b->Set(testQuestion.Id, number, testQuestion.CorrectTranslation, true);
        else
            b->Set(testQuestion.Id, number, k < int(randomWrongWords.size()) ? randomWrongWords[k].native : QString(),
                   false);
    }
    emit filled();
    emit timerChanged();
    SwitchDesign();
}

void TestQuestionController::PrepareRandomWrongWords()
{
    const auto& words = Vocabulary::list();
    const int n = static_cast<int>(words.size());
    if (n == 0)
        return;
    // Bounded: a table with too few distinct translations ends the draw.
    for (int attempts = 0; randomWrongWords.size() < 4 && attempts < 100000; ++attempts) {
        const int r = Words::RandomIndex(n);
        bool taken = false;
        for (const VocabularyWord& w : randomWrongWords)
            if (w.i == r)
                taken = true;
        if (taken || words[r].native == testQuestion.CorrectTranslation)
            continue;
        randomWrongWords.push_back(words[r]);
    }
}

void TestQuestionController::Tick(double dt)
{
    if (!m_active || m_left || secondPassed > allowedTime)
        return;
    timer += dt;
    secondPassed = static_cast<int>(std::floor(timer));
    emit timerChanged();
    if (secondPassed >= allowedTime && !isQuestionRemovedByTimer) {
        isQuestionRemovedByTimer = true;
        NextQuestion();
    }
}

void TestQuestionController::NextQuestion()
{
    if (m_left)
        return;
    m_left = true;
    RemoveOldQuestion();
    if (!testController)
        return;
    if (testQuestion.Id != testController->SheetSize() - 1) {
        testController->PlayNewQuestion();
    } else {
        testController->SaveTestResult(QString());
        testController->ShowTestResult();
    }
}

void TestQuestionController::RemoveOldQuestion()
{
    m_active = false;
    emit slideOut();
}

void TestQuestionController::AnimationOutFinished()
{
    emit removed();
    deleteLater();
}
