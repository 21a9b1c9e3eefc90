#include "TestController.h"

#include "Player.h"
#include "TestQuestionController.h"
#include "Vocabulary.h"
#include "Words.h"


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

TestController::TestController(QObject* parent)
    : ScreenController(parent), m_testManual(new ScreenController(this)), m_questionsWrap(new ScreenController(this))
{
}

void TestController::CheckLanguageLevel()
{
    Show();
    if (selectLevel)
        selectLevel->Show();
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
    emit currentWordKeyChanged();
    CreateTestData();
    m_testManual->Show();
    Ui::SlowNavigation(m_testManual);
    PreloadNewQuestion();
}

TestQuestion TestController::GetNewTestQuestion() const
{
    if (currentWordKey < 0 || currentWordKey >= SheetSize())
        return {};
    return testData.list[currentWordKey];
}

void TestController::PreloadNewQuestion()
{
    testQuestion = GetNewTestQuestion();
    auto* q = new TestQuestionController(this);
    q->testController = this;
    q->BringToFront();
    q->testQuestion = testQuestion;
    q->PreloadQuestionMode();
    ++currentWordKey;
    emit currentWordKeyChanged();
    questionMode = q;
    emit questionPreloaded(q);
}

void TestController::StartTest()
{
    Ui::Tap();
    emit testManualSlideOut();
    m_questionsWrap->Show();
    PlayNewQuestion();
}

void TestController::TestManualSlideOutFinished() { m_testManual->Hide(); }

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
    Hide();
    if (registerFakeEmail)
        registerFakeEmail->Show();
    Ui::Crumb(QStringLiteral("libc 3"));
}

namespace {
void Toggle(ScreenController* screen, bool shown)
{
    if (screen)
        screen->SetShown(shown);
}
} // namespace

void TestController::ShowTestResult()
{
    m_questionsWrap->Hide();
    Toggle(testResult, true);
}

void TestController::ShowTestAnswers()
{
    Ui::Tap();
    Toggle(testResult, false);
    Toggle(testAnswers, true);
}

void TestController::RepeatTest()
{
    Ui::Tap();
    Toggle(testResult, false);
    ShowTestManual();
}

void TestController::CloseTestAnswers()
{
    Ui::Tap();
    Toggle(testAnswers, false);
    Toggle(testResult, true);
}
