#pragma once

#include "ScreenController.h"

#include <QList>
#include <QPointer>

class TestController;
class TestAnswerController;

// The answer review: every question with the learner's answer and the right one
// (TestAnswersScreen.qml: `bg`, `cancelBtn`, `questionWordPic`, `mistakesAmountTxt`, `sliderBg`
// and `answerList`, drawn from `rows`).
class TestAnswersController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(TestController* testController MEMBER testController)
    Q_PROPERTY(QString mistakesAmountTxt READ MistakesText NOTIFY mistakesChanged)
    Q_PROPERTY(QVariantList rows READ RowObjects NOTIFY rowsChanged)

public:
    using ScreenController::ScreenController;

    TestController* testController = nullptr;

    void OnShow() override;
    Q_INVOKABLE void SwitchDesign() { Ui::SwitchDesign(); }
    Q_INVOKABLE void DrawAnswers();
    QString MistakesText() const { return m_mistakes; }
    QList<TestAnswerController*> Rows() const;
    QVariantList RowObjects() const;

signals:
    void mistakesChanged();
    void rowsChanged();

private:
    QList<QPointer<TestAnswerController>> m_rows;
    QString m_mistakes;
};
