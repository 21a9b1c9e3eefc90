#pragma once

#include "Records.h"
#include "ScreenController.h"
#include "TestQuestionController.h"

#include <QPointer>

// The placement test screen: the level choice, the instructions, the 20 questions (one shown,
// the next preloaded), the result and the answer review.
//
// The instructions (`testManual`) and the question area (`questionsWrap`) are panels of this
// screen. Each preloaded question is announced by questionPreloaded(question); the screen makes
// the question's item for it. StartTest() emits testManualSlideOut(): the instructions slide to
// x -1600 over 0.5 s (InOutCubic) and the screen calls TestManualSlideOutFinished().
class TestController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ScreenController* selectLevel MEMBER selectLevel)
    Q_PROPERTY(ScreenController* testResult MEMBER testResult)
    Q_PROPERTY(ScreenController* testAnswers MEMBER testAnswers)
    Q_PROPERTY(ScreenController* registerFakeEmail MEMBER registerFakeEmail)
    Q_PROPERTY(ScreenController* testManual READ TestManual CONSTANT)
    Q_PROPERTY(ScreenController* questionsWrap READ QuestionsWrap CONSTANT)
    Q_PROPERTY(int currentWordKey READ CurrentWordKey NOTIFY currentWordKeyChanged)

public:
    explicit TestController(QObject* parent = nullptr);

    ScreenController* selectLevel = nullptr;
    ScreenController* testResult = nullptr;
    ScreenController* testAnswers = nullptr;
    ScreenController* registerFakeEmail = nullptr;

    TestData testData;
    TestQuestion testQuestion;
    QPointer<TestQuestionController> questionMode;
    int currentWordKey = 0;

    // The four pools of vocabulary indices, five questions from each.
    static const std::vector<std::vector<int>>& Pools();

    Q_INVOKABLE void CheckLanguageLevel();
    Q_INVOKABLE void ShowTestManual();
    Q_INVOKABLE void StartTest();
    Q_INVOKABLE void TestManualSlideOutFinished();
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

    ScreenController* TestManual() const { return m_testManual; }
    ScreenController* QuestionsWrap() const { return m_questionsWrap; }
    int CurrentWordKey() const { return currentWordKey; }
    int SheetSize() const { return static_cast<int>(testData.list.size()); }

signals:
    void questionPreloaded(TestQuestionController* question);
    void testManualSlideOut();
    void currentWordKeyChanged();

private:
    ScreenController* m_testManual;
    ScreenController* m_questionsWrap;
};
