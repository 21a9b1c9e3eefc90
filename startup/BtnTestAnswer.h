#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TestController;
class TestQuestionController;

// One answer button of a placement question.
class BtnTestAnswer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* bg MEMBER bg)
    Q_PROPERTY(QQuickItem* idLabel MEMBER idTxt)
    Q_PROPERTY(QQuickItem* wordLabel MEMBER wordTxt)
    Q_PROPERTY(QString idText READ IdText NOTIFY changed)
    Q_PROPERTY(QString wordText READ WordText NOTIFY changed)
    Q_PROPERTY(bool isCorrect READ IsCorrect NOTIFY changed)

public:
    using QObject::QObject;

    int testQuestionId = 0;
    bool isCorrect = false;
    QString wordText;
    QString idText;
    QQuickItem* bg = nullptr;
    QQuickItem* idTxt = nullptr;
    QQuickItem* wordTxt = nullptr;
    QPointer<TestController> testController;
    QPointer<TestQuestionController> answerList; // the question whose list holds this button
    QQuickItem* nextButton = nullptr;

    void Set(int questionId, const QString& number, const QString& word, bool correct);
    Q_INVOKABLE void MarkAnswer();

    QString WordText() const { return wordText; }
    QString IdText() const { return idText; }
    bool IsCorrect() const { return isCorrect; }

signals:
    void changed();
};
