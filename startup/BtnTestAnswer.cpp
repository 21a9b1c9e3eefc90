#include "BtnTestAnswer.h"

#include "ScreenController.h"
#include "TestController.h"
#include "TestQuestionController.h"
#include "platform/Tween.h"

void BtnTestAnswer::Set(int questionId, const QString& number, const QString& word, bool correct)
{
    testQuestionId = questionId;
    idText = number;
    wordText = word;
    isCorrect = correct;
    Ui::SetText(idTxt, number);
    Ui::SetText(wordTxt, word);
    emit changed();
}

void BtnTestAnswer::MarkAnswer()
{
    Ui::Tap();
    if (answerList) {
        for (BtnTestAnswer* b : answerList->answerList)
            if (b)
                Ui::SetImage(b->bg, Ui::Themed(QStringLiteral("wordanswer")));
    }
    Ui::SetImage(bg, Ui::Themed(QStringLiteral("testanswer_marked")));
    if (testController && testQuestionId >= 0 && testQuestionId < testController->SheetSize()) {
        TestQuestion& q = testController->testData.list[testQuestionId];
        q.IsAnsweredCorrect = isCorrect;
        q.UserTranslation = wordText;
    }
    if (nextButton) {
        Ui::Show(nextButton);
        Tween::Fade(nextButton, 1.0, 1.0, QStringLiteral("InQuint"));
    }
}
