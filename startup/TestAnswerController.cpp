#include "TestAnswerController.h"

#include "ScreenController.h"
#include "TestQuestionController.h"
#include "Theme.h"

QString TestAnswerController::Colored(bool right, const QString& text)
{
    const QColor colour = right ? Theme::instance()->AnswerRight() : Theme::instance()->AnswerWrong();
    return QStringLiteral("<font color=\"%1\">").arg(colour.name(QColor::HexRgb).toUpper()) + text.toHtmlEscaped()
        + QStringLiteral("</font>");
}

void TestAnswerController::Start()
{
    const TestQuestion& q = testQuestion;
    m_id = Ui::Tr(QStringLiteral("TEST_ANSWER_ID"), {{QStringLiteral("id"), q.Id + 1}});
    m_body = TestQuestionController::Emphasize(q.Sentence, q.TestWord);
    m_user = Ui::Tr(QStringLiteral("TEST_ANSWER_USER"),
                    {{QStringLiteral("user_answer"), Colored(q.IsAnsweredCorrect, q.UserTranslation)}});
    m_correct = Ui::Tr(QStringLiteral("TEST_ANSWER_CORRECT"),
                       {{QStringLiteral("correct_answer"), Colored(true, q.CorrectTranslation)}});
    emit textsChanged();
}
