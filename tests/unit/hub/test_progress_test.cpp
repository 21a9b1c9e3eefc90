/*
 * Takes the learner's progress test from the word list to the saved score. PrepareWords turns the
 * learner's words into a sheet of questions, FillQuestion adds the tiles to one question,
 * TestQuestionScreen judges taps and time, and Score and RecordScore close the run. The tests
 * share the global Vocabulary::list() and Player::profile, so the fixture clears the vocabulary
 * each time. Words must be added before a sheet is prepared, because the checks index the
 * vocabulary by the ids on the sheet.
 */
#include "HubTest.h"
#include "ProgressTest.h"
#include "Vocabulary.h"

#include <set>

namespace {

// The learner's vocabulary: ids 0..n-1, each word "wK" with the given first example.
class ProgressTestTest : public HubTest {
protected:
    // Some tests call this again in their body to start over, so it has to leave an empty
    // vocabulary behind; ids then count from 0 again. The fixed seed makes whatever draws from
    // Words::rng repeat from run to run.
    void SetUp() override
    {
        HubTest::SetUp();
        Vocabulary::list().clear();
        Words::rng.seed(11);
    }
    // Adds one word to both the vocabulary and the learner's list. The id must equal the word's
    // index, since the tests look words up as Vocabulary::list()[id]; reading size() before
    // push_back gives that.
    static int AddWord(const QString& alien, const QString& exp1)
    {
        auto& list = Vocabulary::list();
        VocabularyWord w;
        w.i = static_cast<int>(list.size());
        w.alien = alien;
        w.native = alien + QStringLiteral("-native");
        w.exp1 = exp1;
        w.lv = QStringLiteral("A1");
        list.push_back(w);
        Player::profile.userWords.list.push_back(LessonWord(w.i));
        return w.i;
    }
    // n words that qualify: "I see wK here."
    static void AddQualifying(int n)
    {
        for (int k = 0; k < n; ++k) {
            const QString word = QStringLiteral("w%1").arg(Vocabulary::list().size());
            AddWord(word, QStringLiteral("I see ") + word + QStringLiteral(" here."));
        }
    }
    // Draws from a seeded generator, each checked against its range.
    TestDraw Seeded()
    {
        // The function draws from the fixture's rng, so a second Seeded() carries the sequence on
        // instead of restarting it, and repeated fills can differ. It holds this and must not
        // outlive the fixture.
        return [this](int lo, int hi) {
            EXPECT_LE(lo, hi);
            return std::uniform_int_distribution<int>(lo, hi)(rng);
        };
    }
    std::mt19937 rng{5};
};

TEST_F(ProgressTestTest, SheetSizeAndQualifyingWords)
{
    // 40 words show the cap of 15, 15 words meet it exactly, and 6 give a shorter sheet that asks
    // each word once.
    struct Case {
        int qualifying;
        size_t questions;
    } const cases[] = {{40, 15}, {15, 15}, {6, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.qualifying);
        // GoogleTest calls SetUp once per test, not per case; without this call the second case
        // would add its 15 words to the 40 already there.
        SetUp();
        AddQualifying(c.qualifying);
        const TestSheet sheet = ProgressTest::PrepareWords();
        EXPECT_EQ(sheet.status, TestSheetStatus::Ready);
        ASSERT_EQ(sheet.data.list.size(), c.questions);
        std::set<int> ids;
        for (size_t k = 0; k < sheet.data.list.size(); ++k) {
            const TestQuestion& q = sheet.data.list[k];
            EXPECT_EQ(q.Id, static_cast<int>(k));
            EXPECT_EQ(q.TestWord, Vocabulary::list()[q.WordId].alien);
            EXPECT_EQ(q.Sentence, Vocabulary::list()[q.WordId].exp1);
            EXPECT_EQ(q.CorrectTranslation, q.TestWord + QStringLiteral("-native"));
            ids.insert(q.WordId);
        }
        EXPECT_EQ(ids.size(), c.questions);
    }
}

TEST_F(ProgressTestTest, OnlyAWordInsideItsExampleQualifies)
{
    AddQualifying(5);
    // Each of these fails to have the exact word between two spaces: cat has none before it, dog
    // none after it, sun is followed by a comma, and tea appears as Tea, which differs in case.
    AddWord(QStringLiteral("cat"), QStringLiteral("cat is first here."));
    AddWord(QStringLiteral("dog"), QStringLiteral("Here is a dog"));
    AddWord(QStringLiteral("sun"), QStringLiteral("The sun, bright."));
    AddWord(QStringLiteral("tea"), QStringLiteral("I like Tea with milk."));
    const TestSheet sheet = ProgressTest::PrepareWords();
    ASSERT_EQ(sheet.data.list.size(), 5u);
    for (const TestQuestion& q : sheet.data.list)
        EXPECT_TRUE(q.TestWord.startsWith(QLatin1Char('w'))) << q.TestWord;
}

TEST_F(ProgressTestTest, SheetsThatCannotBeTaken)
{
    AddWord(QStringLiteral("cat"), QStringLiteral("cat."));
    EXPECT_EQ(ProgressTest::PrepareWords().status, TestSheetStatus::NoQuestions);

    // Four words, but the tested one has only three others.
    SetUp();
    AddQualifying(4);
    EXPECT_EQ(ProgressTest::PrepareWords().status, TestSheetStatus::TooFewWords);

    // Five words, but two others share the tested word's English text, and one is listed twice.
    SetUp();
    AddQualifying(1);
    // These examples do not contain w0, so word 0 is the one question. The usable others are a, b
    // and c: three different texts where four are needed.
    AddWord(QStringLiteral("w0"), QStringLiteral("x"));
    AddWord(QStringLiteral("w0"), QStringLiteral("y"));
    AddWord(QStringLiteral("a"), QStringLiteral("a"));
    AddWord(QStringLiteral("b"), QStringLiteral("b"));
    AddWord(QStringLiteral("c"), QStringLiteral("c"));
    // Id 5 is c; its second entry must not count as a fourth wrong word.
    Player::profile.userWords.list.push_back(LessonWord(5));
    const TestSheet sheet = ProgressTest::PrepareWords();
    EXPECT_EQ(sheet.status, TestSheetStatus::TooFewWords);
    ASSERT_EQ(sheet.data.list.size(), 1u);
    int draws = 0;
    // The draw gives the same midpoint for the same range, so a search that redraws until it meets
    // a new word would not end. Counting the calls shows that the shortage is found before the
    // first draw.
    const TestDraw counting = [&](int lo, int hi) {
        ++draws;
        return lo + (hi - lo) / 2;
    };
    EXPECT_FALSE(ProgressTest::PrepareRandomWrongWords(sheet.data.list[0], counting)) << "a clear failure, no spin";
    EXPECT_EQ(draws, 0);
    EXPECT_FALSE(ProgressTest::FillQuestion(sheet.data.list[0], counting));

    // One more distinct word makes it fillable.
    AddWord(QStringLiteral("d"), QStringLiteral("d"));
    EXPECT_EQ(ProgressTest::PrepareWords().status, TestSheetStatus::Ready);
}

// Words without a picture of their own (beef and pork both show the shopping cart) give no wrong
// picture: with three of them among seven others, the four wrong tiles are always the drawable
// four, and with one drawable word fewer the sheet cannot be filled.
TEST_F(ProgressTestTest, WordsWithoutTheirOwnPictureGiveNoWrongPicture)
{
    AddQualifying(1);
    std::set<int> pictureless;
    for (const char* w : {"beef", "pork", "lamb"}) {
        const int id = AddWord(QString::fromLatin1(w), QString());
        Vocabulary::list()[id].drawable = false;
        pictureless.insert(id);
    }
    for (const char* w : {"a", "b", "c", "d"})
        AddWord(QString::fromLatin1(w), QString());
    const TestSheet sheet = ProgressTest::PrepareWords();
    ASSERT_EQ(sheet.status, TestSheetStatus::Ready);
    ASSERT_EQ(sheet.data.list.size(), 1u);
    for (int run = 0; run < 100; ++run) {
        const auto tiles = ProgressTest::FillQuestion(sheet.data.list[0], Seeded());
        ASSERT_TRUE(tiles);
        for (const LessonWord& w : tiles->randomWrongWords)
            EXPECT_FALSE(pictureless.count(w.i)) << Vocabulary::list()[w.i].alien.toStdString();
    }
    // Leaves b, c and d: three drawable words for four places.
    Vocabulary::list()[4].drawable = false; // "a"
    EXPECT_EQ(ProgressTest::PrepareWords().status, TestSheetStatus::TooFewWords);
}

TEST_F(ProgressTestTest, WrongWordsAreDistinctOthers)
{
    AddQualifying(1);
    AddWord(QStringLiteral("w0"), QStringLiteral("same text"));
    // These are five usable others for four places, so each fill leaves one out and the choice can
    // vary.
    for (const char* w : {"a", "b", "c", "d", "e"})
        AddWord(QString::fromLatin1(w), QString());
    Player::profile.userWords.list.push_back(LessonWord(2)); // "a" twice in the list
    const TestSheet sheet = ProgressTest::PrepareWords();
    ASSERT_EQ(sheet.data.list.size(), 1u);
    const TestQuestion& q = sheet.data.list[0];
    for (int run = 0; run < 200; ++run) {
        const auto tiles = ProgressTest::FillQuestion(q, Seeded());
        ASSERT_TRUE(tiles);
        ASSERT_GE(tiles->correctSlot, 0);
        ASSERT_LE(tiles->correctSlot, 3);
        std::set<int> wrong;
        for (const LessonWord& w : tiles->randomWrongWords) {
            EXPECT_NE(w.i, q.WordId);
            // The id check alone would let word 1 through, which has another id but the same
            // English text as the tested w0.
            EXPECT_NE(Vocabulary::list()[w.i].alien, q.TestWord);
            wrong.insert(w.i);
        }
        EXPECT_EQ(wrong.size(), 4u);
        EXPECT_EQ(tiles->wordIds[tiles->correctSlot], q.WordId);
        for (int k = 0; k < 4; ++k)
            if (k != tiles->correctSlot) {
                // Four wrong words are drawn, but the right word takes the place of one: with
                // correctSlot 2, tiles 0, 1 and 3 hold wrong words 0, 1 and 3, and wrong word 2
                // gets no tile.
                EXPECT_EQ(tiles->wordIds[k], tiles->randomWrongWords[k].i);
            }
    }
}

TEST_F(ProgressTestTest, BoldSentence)
{
    EXPECT_EQ(ProgressTest::BoldSentence(QStringLiteral("I see a cat, a cat."), QStringLiteral("cat")),
              QStringLiteral("I see a <b>cat</b>, a <b>cat</b>."));
    // The sentence is escaped but the b tags are not, so escaping has to come before the tags go
    // in.
    EXPECT_EQ(ProgressTest::BoldSentence(QStringLiteral("a < b & cat"), QStringLiteral("cat")),
              QStringLiteral("a &lt; b &amp; <b>cat</b>"));
}

TEST(ProgressTestScore, ScoreTable)
{
    // The score is (questions - mistakes) x 5 / questions, rounded down: 1 mistake in 15 gives 14
    // x 5 / 15 = 4.67, so 4, and 3 mistakes give exactly 4. A test of 0 questions scores 0.
    struct Case {
        int questions, mistakes;
        float score;
    } const cases[] = {
        {15, 0, 5}, {15, 1, 4}, {15, 3, 4},  {15, 4, 3},  {15, 6, 3},  {15, 7, 2}, {15, 9, 2},
        {15, 10, 1}, {15, 12, 1}, {15, 13, 0}, {15, 15, 0}, {6, 1, 4},   {6, 2, 3}, {0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProgressTest::Score(c.questions, c.mistakes), c.score) << c.questions << "/" << c.mistakes;
}

TEST(ProgressTestScore, AwardBands)
{
    // Bands round the score up, with 1 as the lowest: 1.5 gives 2, and 0.0 still gives 1. A score
    // outside 0 to 5 has no band and gives 0.
    const std::pair<float, int> cases[] = {{0.0f, 1}, {1.0f, 1}, {1.5f, 2}, {2.0f, 2}, {3.0f, 3},
                                           {4.0f, 4}, {4.5f, 5}, {5.0f, 5}, {-0.5f, 0}, {5.5f, 0}};
    for (const auto& [score, band] : cases)
        EXPECT_EQ(ProgressTest::AwardBand(score), band) << score;
    EXPECT_EQ(ProgressTest::ScoreText(4.0f), QStringLiteral("4.0"));
}

TEST_F(ProgressTestTest, RecordScoreRaisesTheBestsOnly)
{
    PremiumTest& t = Player::profile.gameSettings.premiumTest;
    // The second row of each list is the day and month being recorded; the first shows whether a
    // neighbouring row is left alone.
    t.dailyStats = {{QStringLiteral("02/29/2024"), 1}, {QStringLiteral("03/01/2024"), 3}};
    t.monthlyStats = {{QStringLiteral("02/2024"), 2}, {QStringLiteral("03/2024"), 4}};
    t.highScore = 4;
    // 3 ties the day's best and is below the month's and the overall 4, so currentScore is the one
    // value that moves.
    ProgressTest::RecordScore(3, QStringLiteral("03/01/2024"), QStringLiteral("03/2024"));
    EXPECT_EQ(t.dailyStats[1].highScore, 3) << "equal to the day's best: unchanged";
    EXPECT_EQ(t.monthlyStats[1].highScore, 4);
    EXPECT_EQ(t.currentScore, 3);
    EXPECT_EQ(t.highScore, 4);
    ProgressTest::RecordScore(5, QStringLiteral("03/01/2024"), QStringLiteral("03/2024"));
    EXPECT_EQ(t.dailyStats[1].highScore, 5);
    EXPECT_EQ(t.monthlyStats[1].highScore, 5);
    EXPECT_EQ(t.dailyStats[0].highScore, 1);
    EXPECT_EQ(Player::GetProfileDataFromLocal().gameSettings.premiumTest.highScore, 5) << "saved";
    ProgressTest::RecordScore(2, QStringLiteral("01/01/2020"), QStringLiteral("01/2020"));
    EXPECT_EQ(t.currentScore, 2) << "no row for the day: only the current score changes";
    EXPECT_EQ(t.dailyStats[1].highScore, 5);
}

TEST(TestQuestionScreenTest, FirstTapCounts)
{
    // Both screens write to one sheet, so totalMistakes must still be 1 after the second screen,
    // where the wrong tap comes too late to count.
    TestData sheet;
    TestQuestionScreen wrongFirst;
    EXPECT_FALSE(wrongFirst.nextButtonClickable());
    EXPECT_EQ(wrongFirst.Choose(false, sheet), TestQuestionScreen::Answer::Wrong);
    EXPECT_EQ(wrongFirst.Choose(true, sheet), TestQuestionScreen::Answer::Ignored);
    EXPECT_EQ(sheet.totalMistakes, 1);
    EXPECT_TRUE(wrongFirst.nextButtonClickable());

    TestQuestionScreen rightFirst;
    EXPECT_EQ(rightFirst.Choose(true, sheet), TestQuestionScreen::Answer::Correct);
    EXPECT_EQ(rightFirst.Choose(false, sheet), TestQuestionScreen::Answer::Ignored);
    EXPECT_EQ(sheet.totalMistakes, 1);
}

TEST(TestQuestionScreenTest, NextFiresOncePerScreen)
{
    TestData sheet;
    TestQuestionScreen doubleTap;
    EXPECT_FALSE(doubleTap.PressNext()) << "not clickable before an answer";
    doubleTap.Choose(true, sheet);
    EXPECT_TRUE(doubleTap.PressNext());
    EXPECT_FALSE(doubleTap.PressNext());
    // The time-out during the slide-out.
    bool timedOut = false;
    // This is 70 seconds at 60 frames a second, longer than a question's time, as the untouched
    // screen below shows. Tick must stay false because PressNext has already used the screen's one
    // move to the next question.
    for (int frame = 0; frame < 70 * 60; ++frame)
        timedOut |= doubleTap.Tick(1.0 / 60);
    EXPECT_FALSE(timedOut);
    EXPECT_EQ(doubleTap.Choose(false, sheet), TestQuestionScreen::Answer::Ignored);

    TestQuestionScreen timeOut;
    int fired = 0;
    // Tick returns a bool, so the sum counts the frames that reported a time-out; a second report
    // would ask for the next question twice.
    for (int frame = 0; frame < 70 * 60; ++frame)
        fired += timeOut.Tick(1.0 / 60);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(timeOut.secondsLeft(), 0);
    EXPECT_EQ(sheet.totalMistakes, 0) << "an unanswered time-out adds no mistake";
    EXPECT_EQ(timeOut.Choose(true, sheet), TestQuestionScreen::Answer::Ignored) << "the screen is leaving";
    EXPECT_FALSE(timeOut.ShowNextQuestion());
}

} // namespace

namespace {

TEST_F(ProgressTestTest, WholeRunScoresAndRecordsOnce)
{
    AddQualifying(6);
    PremiumTest& t = Player::profile.gameSettings.premiumTest;
    // RecordScore changes no best when no row matches the date, so today's and this month's rows
    // must exist under keys formatted from the same now that starts the run.
    t.dailyStats = {{TimeFormat::FormatDate(now.date()), 0}};
    t.monthlyStats = {{TimeFormat::FormatMonth(now.date()), 0}};

    ProgressTestRun run;
    ASSERT_EQ(run.Start(now), TestSheetStatus::Ready);
    std::vector<TestQuestion> played;
    auto next = run.PreloadNewQuestion();
    while (next) {
        played.push_back(*next);
        TestQuestionScreen screen;
        const auto tiles = ProgressTest::FillQuestion(*next, Seeded());
        ASSERT_TRUE(tiles);
        // Four wrong first taps, then two right ones.
        screen.Choose(played.size() > 4, run.testData);
        ASSERT_TRUE(screen.PressNext());
        next = run.PreloadsAfter(played.back()) ? run.PreloadNewQuestion() : std::nullopt;
    }
    EXPECT_EQ(played.size(), 6u);
    EXPECT_FALSE(run.PreloadNewQuestion());
    EXPECT_EQ(run.testData.totalMistakes, 4);
    // 10 / 6 is 1.67, which rounds down to 1.
    EXPECT_EQ(run.ShowPremiumTestResult(), 1.0f) << "(6 - 4) x 5 / 6";
    // Reads the stored profile, not the live one, so the values below prove that the result was
    // saved.
    const PremiumTest saved = Player::GetProfileDataFromLocal().gameSettings.premiumTest;
    EXPECT_EQ(saved.currentScore, 1.0f);
    EXPECT_EQ(saved.dailyStats[0].highScore, 1.0f);
    EXPECT_EQ(saved.monthlyStats[0].highScore, 1.0f);
}

TEST_F(ProgressTestTest, RunWithoutQuestionsHandsOutNone)
{
    ProgressTestRun run;
    EXPECT_EQ(run.Start(now), TestSheetStatus::NoQuestions);
    EXPECT_FALSE(run.PreloadNewQuestion());
    EXPECT_EQ(run.ShowPremiumTestResult(), 0.0f) << "no division by zero";
}

} // namespace
