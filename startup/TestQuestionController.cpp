#include "TestQuestionController.h"

#include "BtnTestAnswer.h"
#include "TestController.h"
#include "Words.h"
#include "platform/Tween.h"

#include <cmath>

TestQuestionController::TestQuestionController(QObject* parent) : ScreenController(parent)
{
    // Created from C++ (no scene): four answer buttons without widgets.
}

QQmlListProperty<BtnTestAnswer> TestQuestionController::AnswerListProperty()
{
    return QQmlListProperty<BtnTestAnswer>(this, nullptr, &AppendAnswer, &AnswerCount, &AnswerAt, nullptr);
}

void TestQuestionController::AppendAnswer(QQmlListProperty<BtnTestAnswer>* list, BtnTestAnswer* button)
{
    static_cast<TestQuestionController*>(list->object)->answerList.append(button);
}

qsizetype TestQuestionController::AnswerCount(QQmlListProperty<BtnTestAnswer>* list)
{
    return static_cast<TestQuestionController*>(list->object)->answerList.size();
}

BtnTestAnswer* TestQuestionController::AnswerAt(QQmlListProperty<BtnTestAnswer>* list, qsizetype index)
{
    return static_cast<TestQuestionController*>(list->object)->answerList.value(index);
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
    while (answerList.size() < 4)
        answerList.append(new BtnTestAnswer(this));
    // Bindings of the leave and Next buttons live in the scene and call RejectTest / NextClicked.
    if (nextQuestionBtn) {
        nextQuestionBtn->setVisible(false);
        nextQuestionBtn->setOpacity(0);
    }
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
    if (m_panel) {
        if (m_panel->isVisible())
            OnShow();
        else
            Ui::Show(m_panel);
    } else {
        OnShow();
    }
    if (wrap) {
        wrap->setX(wrap->width());
        Tween::MoveX(wrap, 0, 0.5, QStringLiteral("InOutCubic")).OnComplete([self = QPointer(this)] {
            if (self)
                self->AnimationInFinished();
        });
    } else {
        QMetaObject::invokeMethod(this, &TestQuestionController::AnimationInFinished, Qt::QueuedConnection);
    }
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
    Ui::SetText(sentence, m_sentence);
    const int size = testController ? testController->SheetSize() : 20;
    m_counter = Ui::Tr(QStringLiteral("TEST_QUESTION_COUNTER"),
                       {{QStringLiteral("question_id"), testQuestion.Id + 1},
                        {QStringLiteral("total_questions"), size}});
    Ui::SetText(totalQuestions, m_counter);
    m_correctSlot = Words::RandomIndex(4);
    PrepareRandomWrongWords();
    for (int k = 0; k < answerList.size() && k < 4; ++k) {
        BtnTestAnswer* b = answerList[k];
        if (!b)
            continue;
        b->testController = testController;
        b->answerList = this;
        b->nextButton = nextQuestionBtn;
        const QString number = QString::number(k + 1) + u'.';
        if (k == m_correctSlot)
            b->Set(testQuestion.Id, number, testQuestion.CorrectTranslation, true);
        else
            b->Set(testQuestion.Id, number, k < int(randomWrongWords.size()) ? randomWrongWords[k].native : QString(),
                   false);
    }
    Ui::SetText(timerTxt, QString::number(SecondsLeft()));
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
    Ui::SetText(timerTxt, QString::number(SecondsLeft()));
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
    QPointer<TestQuestionController> self(this);
    auto destroy = [self] {
        if (!self)
            return;
        emit self->removed();
        if (self->m_panel)
            self->m_panel->deleteLater();
        else
            self->deleteLater();
    };
    if (wrap)
        Tween::MoveX(wrap, -1600, 0.5, QStringLiteral("InOutCubic")).OnComplete(destroy);
    else
        QMetaObject::invokeMethod(this, destroy, Qt::QueuedConnection);
}

void TestQuestionController::SwitchDesign()
{
    Ui::SetImage(closeIcon, Ui::Themed(QStringLiteral("icon_close")));
    Ui::SetImage(questionBg, Ui::Themed(QStringLiteral("bg_question_no_image_test")));
    Ui::SetImage(nextQuestionBtn, Ui::Themed(QStringLiteral("btn_test_next")));
    for (BtnTestAnswer* b : answerList)
        if (b)
            Ui::SetImage(b->bg, Ui::Themed(QStringLiteral("wordanswer")));
    Ui::SetColor(sentence, Ui::Pick(QStringLiteral("#475C98"), QStringLiteral("#E8D6CB")));
    Ui::SetColor(totalQuestions, Ui::Pick(QStringLiteral("#A7B3DA"), QStringLiteral("#748194")));
    Ui::SetColor(timerTxt, Ui::Pick(QStringLiteral("#FC924C"), QStringLiteral("#E8A27C")));
}
