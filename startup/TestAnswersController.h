#pragma once

#include "ScreenController.h"

#include <QList>
#include <QPointer>

class QQmlComponent;
#include "TestController.h"
class TestAnswerController;

// The answer review: every question with the learner's answer and the right one.
class TestAnswersController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TestController* testController MEMBER testController)
    Q_PROPERTY(QQuickItem* answerList MEMBER answerList)
    Q_PROPERTY(QQmlComponent* rowTemplate MEMBER rowTemplate)
    Q_PROPERTY(QQuickItem* mistakesAmountTxt MEMBER mistakesAmountTxt)
    Q_PROPERTY(QQuickItem* cancelBtn MEMBER cancelBtn)
    Q_PROPERTY(QQuickItem* bg MEMBER bg)
    Q_PROPERTY(QQuickItem* sliderBg MEMBER sliderBg)
    Q_PROPERTY(QQuickItem* questionWordPic MEMBER questionWordPic)

public:
    using ScreenController::ScreenController;

    TestController* testController = nullptr;
    QQuickItem* answerList = nullptr;
    QQmlComponent* rowTemplate = nullptr;
    QQuickItem *mistakesAmountTxt = nullptr, *cancelBtn = nullptr, *bg = nullptr, *sliderBg = nullptr,
               *questionWordPic = nullptr;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign();
    Q_INVOKABLE void DrawAnswers();
    QString MistakesText() const { return m_mistakes; }
    QList<TestAnswerController*> Rows() const;

private:
    TestAnswerController* MakeRow();
    QList<QPointer<TestAnswerController>> m_rows;
    QString m_mistakes;
};
