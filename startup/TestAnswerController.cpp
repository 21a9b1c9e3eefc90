#include "TestAnswerController.h"

#include "TestQuestionController.h"

QString TestAnswerController::Colored(const QString& hex, const QString& text)
{
    return QStringLiteral("<font color=\"%1\">").arg(hex) + text.toHtmlEscaped() + QStringLiteral("</font>");
}

void TestAnswerController::Start()
{
    const TestQuestion& q = testQuestion;
    m_id = Ui::Tr(QStringLiteral("TEST_ANSWER_ID"), {{QStringLiteral("id"), q.Id + 1}});
    m_body = TestQuestionController::Emphasize(q.Sentence, q.TestWord);
    m_user = Ui::Tr(QStringLiteral("TEST_ANSWER_USER"),
                    {{QStringLiteral("user_answer"),
                      Colored(q.IsAnsweredCorrect ? QStringLiteral("#4C8577") : QStringLiteral("#9F4A54"),
                              q.UserTranslation)}});
    m_correct = Ui::Tr(QStringLiteral("TEST_ANSWER_CORRECT"),
                       {{QStringLiteral("correct_answer"), Colored(QStringLiteral("#4C8577"), q.CorrectTranslation)}});
    Ui::SetText(idTxt, m_id);
    Ui::SetText(body, m_body);
    Ui::SetText(userAnswer, m_user);
    Ui::SetText(correctAnswer, m_correct);
}
