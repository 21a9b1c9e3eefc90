/*
 * Builds the texts of one review row from its question. They are computed once in Start, so the
 * question must be set before it runs, and a later change to the question has no effect until
 * Start runs again. One signal announces all the texts together.
 */
#include "TestAnswerController.h"

#include "ScreenController.h"
#include "TestQuestionController.h"

#include <QVariantMap>

QVariantList TestAnswerController::MarkedLine(const QString& key, const QString& placeholder, const QString& answer,
                                              bool right)
{
    // With the text "You: {user_answer}!" and the answer "cat", the pieces "You: " and "!" lead to
    // three parts, with the marked "cat" in the middle.
    const QStringList pieces = Ui::Tr(key).split(u'{' + placeholder + u'}');
    QVariantList parts;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        // Each gap between two pieces stands for one placeholder; a text without it gives a single
        // piece and no answer part.
        if (k > 0)
            parts << QVariantMap{{QStringLiteral("text"), answer},
                                 {QStringLiteral("mark"), right ? QStringLiteral("right") : QStringLiteral("wrong")}};
        if (!pieces[k].isEmpty())
            parts << QVariantMap{{QStringLiteral("text"), pieces[k]}, {QStringLiteral("mark"), QString()}};
    }
    return parts;
}

void TestAnswerController::Start()
{
    const TestQuestion& q = testQuestion;
    // Ids count from 0 and are displayed from 1.
    m_id = Ui::Tr(QStringLiteral("TEST_ANSWER_ID"), {{QStringLiteral("id"), q.Id + 1}});
    m_body = TestQuestionController::Emphasize(q.Sentence, q.TestWord);
    m_user = MarkedLine(QStringLiteral("TEST_ANSWER_USER"), QStringLiteral("user_answer"), q.UserTranslation,
                        q.IsAnsweredCorrect);
    m_correct = MarkedLine(QStringLiteral("TEST_ANSWER_CORRECT"), QStringLiteral("correct_answer"),
                           q.CorrectTranslation, true);
    emit textsChanged();
}
