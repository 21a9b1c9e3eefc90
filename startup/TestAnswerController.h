#pragma once

#include "Records.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One row of the answer review (TestAnswerRow.qml: `id`, `body`, `userAnswer`, `correctAnswer`).
// The answers are marked up in the theme's right and wrong colours.
class TestAnswerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows are made by the answer review")
    Q_PROPERTY(QString idText READ IdText NOTIFY textsChanged)
    Q_PROPERTY(QString body READ BodyText NOTIFY textsChanged)
    Q_PROPERTY(QString userAnswer READ UserAnswerText NOTIFY textsChanged)
    Q_PROPERTY(QString correctAnswer READ CorrectAnswerText NOTIFY textsChanged)

public:
    using QObject::QObject;

    TestQuestion testQuestion;

    // The row's start step, once its question is set.
    void Start();
    QString IdText() const { return m_id; }
    QString BodyText() const { return m_body; }
    QString UserAnswerText() const { return m_user; }
    QString CorrectAnswerText() const { return m_correct; }

    // The text, escaped, in the theme's right or wrong colour.
    static QString Colored(bool right, const QString& text);

signals:
    void textsChanged();

private:
    QString m_id, m_body, m_user, m_correct;
};
