#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TestController;
class TestQuestionController;

// One answer button of a placement question: its number `id` and translation `word`; `marked`
// while it is the learner's choice (the marked picture, else the plain one).
class BtnTestAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("answers belong to their question")
    Q_PROPERTY(QString idText READ IdText NOTIFY changed)
    Q_PROPERTY(QString wordText READ WordText NOTIFY changed)
    Q_PROPERTY(bool isCorrect READ IsCorrect NOTIFY changed)
    Q_PROPERTY(bool marked READ IsMarked NOTIFY markedChanged)

public:
    using QObject::QObject;

    int testQuestionId = 0;
    bool isCorrect = false;
    QString wordText;
    QString idText;
    QPointer<TestController> testController;
    QPointer<TestQuestionController> answerList; // the question whose list holds this button

    void Set(int questionId, const QString& number, const QString& word, bool correct);
    Q_INVOKABLE void MarkAnswer();

    QString WordText() const { return wordText; }
    QString IdText() const { return idText; }
    bool IsCorrect() const { return isCorrect; }
    bool IsMarked() const { return m_marked; }
    void SetMarked(bool marked);

signals:
    void changed();
    void markedChanged();

private:
    bool m_marked = false;
};
