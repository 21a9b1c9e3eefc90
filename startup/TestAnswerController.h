#pragma once

#include "Records.h"
#include "ScreenController.h"

// One row of the answer review.
class TestAnswerController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* idLabel MEMBER idTxt)
    Q_PROPERTY(QQuickItem* body MEMBER body)
    Q_PROPERTY(QQuickItem* userAnswer MEMBER userAnswer)
    Q_PROPERTY(QQuickItem* correctAnswer MEMBER correctAnswer)

public:
    using ScreenController::ScreenController;

    TestQuestion testQuestion;
    QQuickItem *idTxt = nullptr, *body = nullptr, *userAnswer = nullptr, *correctAnswer = nullptr;

    // The row's start step, once its question is set.
    void Start();
    QString IdText() const { return m_id; }
    QString BodyText() const { return m_body; }
    QString UserAnswerText() const { return m_user; }
    QString CorrectAnswerText() const { return m_correct; }

    static QString Colored(const QString& hex, const QString& text);

private:
    QString m_id, m_body, m_user, m_correct;
};
