#pragma once

#include "Records.h"
#include "ScreenController.h"
#include "TestQuestionController.h"

#include <QPointer>

class QQmlComponent;


// The placement test screen: the level choice, the instructions, the 20 questions (one shown,
// the next preloaded), the result and the answer review.
class TestController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* selectLevel MEMBER selectLevel)
    Q_PROPERTY(QQuickItem* testManual MEMBER testManual)
    Q_PROPERTY(QQuickItem* questionsWrap MEMBER questionsWrap)
    Q_PROPERTY(QQuickItem* testResult MEMBER testResult)
    Q_PROPERTY(QQuickItem* testAnswers MEMBER testAnswers)
    Q_PROPERTY(QQuickItem* registerFakeEmail MEMBER registerFakeEmail)
    Q_PROPERTY(QQmlComponent* questionTemplate MEMBER questionTemplate)
    Q_PROPERTY(int currentWordKey READ CurrentWordKey)

public:
    using ScreenController::ScreenController;

    QQuickItem* selectLevel = nullptr;
    QQuickItem* testManual = nullptr;
    QQuickItem* questionsWrap = nullptr;
    QQuickItem* testResult = nullptr;
    QQuickItem* testAnswers = nullptr;
    QQuickItem* registerFakeEmail = nullptr;
    // "prefabs/TestQuestion": a question screen with its TestQuestionController as `controller`.
    QQmlComponent* questionTemplate = nullptr;

    TestData testData;
    TestQuestion testQuestion;
    QPointer<TestQuestionController> questionMode;
    int currentWordKey = 0;

    // The four pools of vocabulary indices, five questions from each.
    static const std::vector<std::vector<int>>& Pools();

    Q_INVOKABLE void CheckLanguageLevel();
    Q_INVOKABLE void ShowTestManual();
    Q_INVOKABLE void StartTest();
    Q_INVOKABLE void PlayNewQuestion();
    Q_INVOKABLE void PreloadNewQuestion();
    TestQuestion GetNewTestQuestion() const;
    void CreateTestData();
    Q_INVOKABLE void SaveTestResult(const QString& level);
    Q_INVOKABLE void RejectTest();
    Q_INVOKABLE void SetAsBeginner();
    Q_INVOKABLE void StartLearning();
    Q_INVOKABLE void ShowTestResult();
    Q_INVOKABLE void ShowTestAnswers();
    Q_INVOKABLE void RepeatTest();
    Q_INVOKABLE void CloseTestAnswers();

    int CurrentWordKey() const { return currentWordKey; }
    int SheetSize() const { return static_cast<int>(testData.list.size()); }

signals:
    void questionPreloaded(TestQuestionController* question);

private:
    TestQuestionController* MakeQuestion();
};
