#pragma once

#include "Records.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One row of the answer review (TestAnswerRow.qml: `id`, `body`, `userAnswer`, `correctAnswer`).
// The two answer lines come as parts: the line's own text, unmarked, and the answer marked
// "right" or "wrong"; the row colours them.
class TestAnswerController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows are made by the answer review")
    Q_PROPERTY(QString idText READ IdText NOTIFY textsChanged)
    Q_PROPERTY(QString body READ BodyText NOTIFY textsChanged)
    // Lists of {text, mark}: mark "" for the line's own text, "right" or "wrong" for the answer.
    Q_PROPERTY(QVariantList userAnswer READ UserAnswerParts NOTIFY textsChanged)
    Q_PROPERTY(QVariantList correctAnswer READ CorrectAnswerParts NOTIFY textsChanged)

public:
    using QObject::QObject;

    TestQuestion testQuestion;

    // The row's start step, once its question is set.
    void Start();
    QString IdText() const { return m_id; }
    QString BodyText() const { return m_body; }
    QVariantList UserAnswerParts() const { return m_user; }
    QVariantList CorrectAnswerParts() const { return m_correct; }

    // The text `key` with `answer` in place of its {placeholder}, as parts.
    static QVariantList MarkedLine(const QString& key, const QString& placeholder, const QString& answer, bool right);

signals:
    void textsChanged();

private:
    QString m_id, m_body;
    QVariantList m_user, m_correct;
};
