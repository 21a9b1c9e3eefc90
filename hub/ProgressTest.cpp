/*
 * Builds a test sheet from the learner's words, draws the tiles for each question, and scores and
 * stores the result. A run fills its sheet once at the start and then hands out entries by a
 * moving index, while each question screen keeps its own answer and timer state and adds wrong
 * answers to the shared sheet. The final score comes from the sheet's size and that mistake count,
 * so Start must come before everything else in a run and the result after the last question.
 */
#include "ProgressTest.h"

#include "Player.h"
#include "TimeFormat.h"
#include "Vocabulary.h"
#include "Words.h"

#include <algorithm>
#include <cmath>

namespace {
// Null for an index outside the vocabulary, so callers must check before reading the word.
const VocabularyWord* vocabularyWord(int index)
{
    const auto& list = Vocabulary::list();
    if (index < 0 || index >= static_cast<int>(list.size()))
        return nullptr;
    return &list[static_cast<size_t>(index)];
}

// The word needs a space on both sides, so one that opens the sentence or stands before a full
// stop does not count. An empty word is refused first, as it would otherwise match any double
// space.
bool qualifies(const VocabularyWord& w)
{
    return !w.alien.isEmpty() && w.exp1.contains(QLatin1Char(' ') + w.alien + QLatin1Char(' '));
}

// Positions in the learner's list that may give a wrong picture for the question. A word without
// a picture of its own shows its theme's, which says nothing of its meaning and repeats among
// the words of that theme: it gives none.
std::vector<size_t> wrongCandidates(const TestQuestion& question)
{
    std::vector<size_t> out;
    const auto& words = Player::profile.userWords.list;
    for (size_t p = 0; p < words.size(); ++p) {
        const VocabularyWord* w = vocabularyWord(words[p].i);
        // Comparing the text as well as the index keeps out another entry spelled like the tested
        // word, which could pass for a second right answer.
        if (w && w->drawable && words[p].i != question.WordId && w->alien != question.TestWord)
            out.push_back(p);
    }
    return out;
}

// The learner's list may hold one index twice, so positions are reduced to vocabulary indices
// before counting. Sorting is needed because std::unique only drops neighbours that are equal.
int distinctWords(const std::vector<size_t>& positions)
{
    std::vector<int> ids;
    for (size_t p : positions)
        ids.push_back(Player::profile.userWords.list[p].i);
    std::sort(ids.begin(), ids.end());
    return static_cast<int>(std::unique(ids.begin(), ids.end()) - ids.begin());
}
} // namespace

namespace ProgressTest {

TestSheet PrepareWords()
{
    std::vector<int> indices;
    for (const LessonWord& w : Player::profile.userWords.list)
        indices.push_back(w.i);
    // Shuffling before the cut at 15 makes the choice of words random, not just their order.
    Words::Shuffle(indices);
    TestSheet sheet;
    for (int index : indices) {
        const VocabularyWord* w = vocabularyWord(index);
        if (!w || !qualifies(*w))
            continue;
        TestQuestion q;
        // Id is the question's position in the sheet; PreloadsAfter relies on this to recognise
        // the last one.
        q.Id = static_cast<int>(sheet.data.list.size());
        q.WordId = index;
        q.Level = w->lv;
        q.TestWord = w->alien;
        q.CorrectTranslation = w->native;
        q.Sentence = w->exp1;
        sheet.data.list.push_back(q);
        if (static_cast<int>(sheet.data.list.size()) >= testQuestionAmount)
            break;
    }
    if (sheet.data.list.empty()) {
        sheet.status = TestSheetStatus::NoQuestions;
        return sheet;
    }
    // Every question is checked before the test begins, so a shortage of wrong pictures shows up
    // as a message at the start and not halfway through.
    const bool fillable = std::all_of(sheet.data.list.begin(), sheet.data.list.end(), [](const TestQuestion& q) {
        return distinctWords(wrongCandidates(q)) >= wrongWordAmount;
    });
    sheet.status = fillable ? TestSheetStatus::Ready : TestSheetStatus::TooFewWords;
    return sheet;
}

QString BoldSentence(const QString& sentence, const QString& testWord)
{
    // Both texts are escaped before the search, so a word such as "R&D" still matches as "R&amp;D"
    // and the bold tags added afterwards are not escaped themselves.
    QString out = sentence.toHtmlEscaped();
    const QString word = testWord.toHtmlEscaped();
    if (!word.isEmpty())
        out.replace(word, QStringLiteral("<b>") + word + QStringLiteral("</b>"));
    return out;
}

std::optional<std::vector<LessonWord>> PrepareRandomWrongWords(const TestQuestion& question, const TestDraw& draw)
{
    std::vector<size_t> candidates = wrongCandidates(question);
    if (distinctWords(candidates) < wrongWordAmount)
        return std::nullopt;
    const auto& words = Player::profile.userWords.list;
    std::vector<LessonWord> chosen;
    while (static_cast<int>(chosen.size()) < wrongWordAmount) {
        // A uniform position among those still allowed: the same odds as drawing over the whole
        // list and skipping the tested word, a word already chosen and a same-text word.
        const size_t pick = candidates[static_cast<size_t>(draw(0, static_cast<int>(candidates.size()) - 1))];
        const LessonWord word = words[pick];
        chosen.push_back(word);
        // Removes every position of the chosen word, not just the drawn one: from words 5, 7, 5,
        // 9, drawing a 5 leaves 7 and 9. The distinct count checked above is what keeps the
        // candidates from running out before four are chosen.
        candidates.erase(std::remove_if(candidates.begin(), candidates.end(),
                                        [&](size_t p) { return words[p].i == word.i; }),
                         candidates.end());
    }
    return chosen;
}

std::optional<QuestionTiles> FillQuestion(const TestQuestion& question, const TestDraw& draw)
{
    QuestionTiles tiles;
    tiles.correctSlot = draw(0, 3);
    auto wrong = PrepareRandomWrongWords(question, draw);
    if (!wrong)
        return std::nullopt;
    tiles.randomWrongWords = std::move(*wrong);
    // Four wrong words are drawn for three places, and the one whose index equals the correct slot
    // is not shown. With slot 1 the tiles are wrong 0, the tested word, wrong 2 and wrong 3.
    for (int k = 0; k < 4; ++k)
        tiles.wordIds[static_cast<size_t>(k)] =
            k == tiles.correctSlot ? question.WordId : tiles.randomWrongWords[static_cast<size_t>(k)].i;
    return tiles;
}

float Score(int questions, int mistakes)
{
    if (questions <= 0)
        return 0.0f;
    // The division is done on integers and drops the fraction: 15 questions with 4 mistakes give
    // 55 / 15 = 3.
    return static_cast<float>((questions - mistakes) * 5 / questions);
}

void RecordScore(float score, const QString& testStartDayTime, const QString& testStartMonth)
{
    PremiumTest& test = Player::profile.gameSettings.premiumTest;
    for (DailyF& row : test.dailyStats) {
        if (row.date == testStartDayTime) {
            row.highScore = std::max(row.highScore, score);
            break;
        }
    }
    for (MonthlyF& row : test.monthlyStats) {
        if (row.date == testStartMonth) {
            row.highScore = std::max(row.highScore, score);
            break;
        }
    }
    test.currentScore = score;
    test.highScore = std::max(test.highScore, score);
    // Saved last, so that the rows, the current score and the best score are all written together.
    Player::SaveProfileDataOnLocal();
}

int AwardBand(float score)
{
    // Written as a negated range so that NaN, which fails both comparisons, also gives 0.
    if (!(score >= 0.0f && score <= 5.0f))
        return 0;
    // A score of 0 has a ceiling of 0 and is lifted to band 1; 2.5 goes to band 3.
    return std::max(1, static_cast<int>(std::ceil(score)));
}

QString ScoreText(float score) { return QString::number(static_cast<double>(score), 'f', 1); }

} // namespace ProgressTest

// ---- one question screen ---------------------------------------------------------------

TestQuestionScreen::Answer TestQuestionScreen::Choose(bool correctTile, TestData& sheet)
{
    // nextFired_ is checked too, so a tap that arrives after the time-out cannot add a mistake.
    if (!isAnswerBtnEnabled_ || nextFired_)
        return Answer::Ignored;
    isAnswerBtnEnabled_ = false;
    answered_ = true;
    if (correctTile)
        return Answer::Correct;
    ++sheet.totalMistakes;
    return Answer::Wrong;
}

// The order matters: testing answered_ first keeps an early press from using up the single move to
// the next question.
bool TestQuestionScreen::PressNext() { return answered_ && ShowNextQuestion(); }

bool TestQuestionScreen::ShowNextQuestion()
{
    if (nextFired_)
        return false;
    nextFired_ = true;
    return true;
}

bool TestQuestionScreen::Tick(double frameSeconds)
{
    // Counting stops once the whole seconds exceed the limit; by then the time-out has already
    // been handled.
    if (secondPassed_ > allowedTime)
        return false;
    timer_ += frameSeconds;
    secondPassed_ = static_cast<int>(timer_);
    if (secondPassed_ >= allowedTime && !isQuestionRemovedByTimer_) {
        isQuestionRemovedByTimer_ = true;
        // If the Next button got there first, this returns false and the question is not left
        // twice.
        return ShowNextQuestion();
    }
    return false;
}

// ---- one run ---------------------------------------------------------------------------

TestSheetStatus ProgressTestRun::Start(const QDateTime& now)
{
    TestSheet sheet = ProgressTest::PrepareWords();
    // The whole sheet is replaced, mistake count included, so nothing carries over from the
    // previous run.
    testData = std::move(sheet.data);
    currentWordKey = 0;
    // Kept from the start, so a test that runs past midnight still counts for the day it began.
    testStartDayTime = TimeFormat::FormatDate(now.date());
    testStartMonth = TimeFormat::FormatMonth(now.date());
    return sheet.status;
}

std::optional<TestQuestion> ProgressTestRun::PreloadNewQuestion()
{
    if (currentWordKey < 0 || currentWordKey >= static_cast<int>(testData.list.size()))
        return std::nullopt;
    return testData.list[static_cast<size_t>(currentWordKey++)];
}

bool ProgressTestRun::PreloadsAfter(const TestQuestion& question) const
{
    // With 15 questions, Id 13 gives true and Id 14 false.
    return question.Id < static_cast<int>(testData.list.size()) - 1;
}

float ProgressTestRun::ShowPremiumTestResult()
{
    const float score = ProgressTest::Score(static_cast<int>(testData.list.size()), testData.totalMistakes);
    ProgressTest::RecordScore(score, testStartDayTime, testStartMonth);
    return score;
}
