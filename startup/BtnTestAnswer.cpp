/*
 * Keeps one answer button's data and handles its tap: the question's other buttons lose their
 * mark, this one gains it, the choice is written into the test sheet, and the question shows its
 * next button.
 */
#include "BtnTestAnswer.h"

#include "ScreenController.h"
#include "TestController.h"
#include "TestQuestionController.h"

void BtnTestAnswer::Set(int questionId, const QString& number, const QString& word, bool correct)
{
    testQuestionId = questionId;
    idText = number;
    wordText = word;
    isCorrect = correct;
    emit changed();
}

void BtnTestAnswer::SetMarked(bool marked)
{
    if (m_marked == marked)
        return;
    m_marked = marked;
    emit markedChanged();
}

void BtnTestAnswer::MarkAnswer()
{
    Ui::Tap();
    if (answerList) {
        for (BtnTestAnswer* b : answerList->answerList)
            if (b)
                b->SetMarked(false);
    }
    SetMarked(true);
    // With no controller or an index outside the sheet, the button is still marked but no answer
    // is recorded.
    if (testController && testQuestionId >= 0 && testQuestionId < testController->SheetSize()) {
        TestQuestion& q = testController->testData.list[testQuestionId];
        q.IsAnsweredCorrect = isCorrect;
        q.UserTranslation = wordText;
    }
    if (answerList)
        answerList->ShowNextButton();
}
