#include "TestController.h"

#include "Player.h"
#include "TestQuestionController.h"
#include "Vocabulary.h"
#include "Words.h"
#include "platform/Tween.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

const std::vector<std::vector<int>>& TestController::Pools()
{
    static const std::vector<std::vector<int>> pools = {
        {0, 24, 47, 82, 101, 127, 245, 264, 305, 348, 369, 381, 533, 540, 566},
        {44, 73, 83, 54, 281, 312, 398, 416, 448, 559, 599, 631, 645, 733, 782, 1282},
        {7, 80, 249, 307, 330, 397, 452, 526, 803, 964, 1155, 1230, 1254, 1289, 1311},
        {139, 181, 233, 299, 534, 914, 960, 1069, 1340, 1414, 1442, 1478, 1907, 2020, 2080, 2097},
    };
    return pools;
}

void TestController::CheckLanguageLevel()
{
    Ui::Show(m_panel);
    Ui::Show(selectLevel);
}

void TestController::CreateTestData()
{
    testData = TestData();
    const auto& words = Vocabulary::list();
    for (size_t p = 0; p < Pools().size(); ++p) {
        std::vector<int> pool = Pools()[p];
        Words::Shuffle(pool);
        for (int k = 0; k < 5; ++k) {
            TestQuestion q;
            q.Id = static_cast<int>(5 * p) + k;
            const int index = pool[k];
            if (index >= 0 && index < static_cast<int>(words.size())) {
                const VocabularyWord& w = words[index];
                q.Level = w.lv;
                q.TestWord = w.alien;
                q.CorrectTranslation = w.native;
                q.Sentence = w.exp1;
            }
            testData.list.push_back(q);
        }
    }
}

void TestController::ShowTestManual()
{
    currentWordKey = 0;
    CreateTestData();
    Ui::Show(testManual);
    Ui::SlowNavigation(testManual);
    PreloadNewQuestion();
}

TestQuestion TestController::GetNewTestQuestion() const
{
    if (currentWordKey < 0 || currentWordKey >= SheetSize())
        return {};
    return testData.list[currentWordKey];
}

TestQuestionController* TestController::MakeQuestion()
{
    if (questionTemplate && questionsWrap) {
        QQmlContext* context = questionTemplate->creationContext() ? questionTemplate->creationContext()
                                                                   : qmlContext(this);
        QObject* object = questionTemplate->beginCreate(context);
        if (auto* item = qobject_cast<QQuickItem*>(object)) {
            item->setVisible(false);
            item->setParentItem(questionsWrap);
            item->setParent(questionsWrap);
            questionTemplate->completeCreate();
            if (auto* q = item->property("controller").value<TestQuestionController*>())
                return q;
            delete item;
        } else if (object) {
            questionTemplate->completeCreate();
            delete object;
        }
    }
    return new TestQuestionController(this);
}

void TestController::PreloadNewQuestion()
{
    testQuestion = GetNewTestQuestion();
    TestQuestionController* q = MakeQuestion();
    q->testController = this;
    Ui::BringToFront(q->Panel());
    q->testQuestion = testQuestion;
    q->PreloadQuestionMode();
    ++currentWordKey;
    questionMode = q;
    emit questionPreloaded(q);
}

void TestController::StartTest()
{
    Ui::Tap();
    if (testManual) {
        QPointer<QQuickItem> manual(testManual);
        Tween::MoveX(testManual, -1600, 0.5, QStringLiteral("InOutCubic")).OnComplete([manual] {
            Ui::Hide(manual);
            if (manual)
                Tween::MoveX(manual, 0, 0.01);
        });
    }
    Ui::Show(questionsWrap);
    PlayNewQuestion();
}

void TestController::PlayNewQuestion()
{
    // A question left before its successor was preloaded: preload it now.
    if ((!questionMode || questionMode->WasPlayed()) && currentWordKey < SheetSize())
        PreloadNewQuestion();
    if (questionMode && !questionMode->WasPlayed())
        questionMode->PlayNewQuestion();
}

void TestController::SaveTestResult(const QString& level)
{
    QString chosen = level;
    if (chosen.isEmpty()) {
        int mistakes = 0;
        for (const TestQuestion& q : testData.list)
            if (!q.IsAnsweredCorrect)
                ++mistakes;
        testData.totalMistakes = mistakes;
        const int size = SheetSize();
        const int p = size > 0 ? (size - mistakes) * 100 / size : 0;
        chosen = p <= 24 ? QStringLiteral("A1")
            : p <= 49    ? QStringLiteral("A2")
            : p <= 74    ? QStringLiteral("B1")
                         : QStringLiteral("B2");
    }
    Words::SetLevel(chosen);
    Player::SaveProfileDataOnLocal();
}

void TestController::RejectTest() { SetAsBeginner(); }

void TestController::SetAsBeginner()
{
    SaveTestResult(QStringLiteral("A1"));
    StartLearning();
}

void TestController::StartLearning()
{
    Ui::Tap();
    Ui::Hide(m_panel);
    Ui::Show(registerFakeEmail);
    Ui::Crumb(QStringLiteral("libc 3"));
}

void TestController::ShowTestResult()
{
    Ui::Hide(questionsWrap);
    Ui::Show(testResult);
}

void TestController::ShowTestAnswers()
{
    Ui::Tap();
    Ui::Hide(testResult);
    Ui::Show(testAnswers);
}

void TestController::RepeatTest()
{
    Ui::Tap();
    Ui::Hide(testResult);
    ShowTestManual();
}

void TestController::CloseTestAnswers()
{
    Ui::Tap();
    Ui::Hide(testAnswers);
    Ui::Show(testResult);
}
