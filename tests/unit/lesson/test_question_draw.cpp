/*
 * Tests how a question is drawn: which wrong answers qualify, where the right one lands and which
 * question mode a word may get. Draws come from the fixture's source, either many times over to
 * see every possible result, or from a script that fixes the numbers. The main rule followed
 * throughout is that a word without a picture appears neither as the question nor as a wrong
 * answer in a picture question. The last test checks this through a LessonSession, the others call
 * QuestionDraw or Vocabulary directly.
 */
#include "LessonTest.h"

#include <set>

class QuestionDrawTest : public LessonTest {};

TEST_F(QuestionDrawTest, VocabularyReadsTheDrawableMark)
{
    const auto& list = Vocabulary::list();
    ASSERT_EQ(list.size(), 12u);
    EXPECT_TRUE(list[0].drawable);              // no key
    EXPECT_FALSE(list[kNotDrawable1].drawable); // 0
    EXPECT_FALSE(list[kNotDrawable2].drawable);
    EXPECT_TRUE(list[11].drawable);             // 1
    EXPECT_FALSE(QuestionDraw::IsDrawable(kNotDrawable1));
    EXPECT_TRUE(QuestionDraw::IsDrawable(40)); // outside the table: the usual rule
}

TEST_F(QuestionDrawTest, DistractorsWithFewCandidateWords)
{
    // The question word is 0 ("cat"); the learner holds 1, 2, 3, 4 or more words.
    struct Case {
        const char* name;
        std::vector<int> learnerWords;
        size_t answers;
    } cases[] = {
        {"only the question word", {0}, 1},
        {"one other word", {0, 1}, 2},
        {"two other words", {0, 1, 2}, 3},
        {"three other words, all shown", {0, 1, 2, 3}, 4},
        {"many words", {0, 1, 2, 3, 4, 8, 9, 10, 11}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<LessonWord> learner;
        for (int id : c.learnerWords)
            learner.push_back(Word(id));
        std::set<int> rightPositions;
        // Repeated so that each position of the right answer turns up. With four positions and
        // even draws, the chance that one is missed in 60 runs is about 4 x 0.75^60, roughly one
        // in eight million.
        for (int run = 0; run < 60; ++run) {
            const LessonWord asked = Word(0, 0, 2);
            const auto wrong = QuestionDraw::PrepareRandomWrongWords(asked, QuestionModes::Audio, learner, draws.Source());
            // Up to four wrong words are prepared, though at most three are shown. The learner's
            // list includes the asked word, hence the minus one, and it is never empty, so the
            // unsigned subtraction can't wrap.
            EXPECT_EQ(wrong.size(), std::min<size_t>(4, c.learnerWords.size() - 1));
            const auto answers = QuestionDraw::LayOutAnswers(asked, wrong, draws.Source());
            ASSERT_EQ(answers.size(), c.answers);
            std::set<int> shown;
            int right = -1;
            for (size_t k = 0; k < answers.size(); ++k) {
                EXPECT_EQ(answers[k].label, QString::number(k + 1) + ".");
                shown.insert(answers[k].word.i);
                if (answers[k].isCorrect) {
                    EXPECT_EQ(right, -1);
                    right = static_cast<int>(k);
                    // The asked word has rating 2, unlike a plain Word(0), so full equality shows
                    // that the slot holds the asked word itself and not just one with the same id.
                    EXPECT_EQ(answers[k].word, asked);
                } else {
                    EXPECT_NE(answers[k].word.i, 0);
                }
            }
            EXPECT_EQ(shown.size(), answers.size()); // no answer twice
            rightPositions.insert(right);
        }
        EXPECT_EQ(rightPositions.size(), c.answers); // every position comes up
    }
}

TEST_F(QuestionDrawTest, AnswerLayoutByRightPosition)
{
    const LessonWord asked = Word(0);
    // With four wrong words each keeps its own slot and the right answer takes the place of one:
    // position 2 turns 1, 2, 3, 4 into 1, 2, 0, 4. With fewer, the right answer is inserted and
    // the rest move along, so 1, 2 with position 1 becomes 1, 0, 2 and nothing is lost.
    struct Case {
        std::vector<int> wrong;
        int right;
        std::vector<int> shown; // ids in button order
    } cases[] = {
        {{1, 2, 3, 4}, 2, {1, 2, 0, 4}}, // distractor 2 is drawn but not shown
        {{1, 2, 3, 4}, 0, {0, 2, 3, 4}},
        {{1, 2, 3}, 0, {0, 1, 2, 3}},
        {{1, 2, 3}, 3, {1, 2, 3, 0}},
        {{1, 2}, 1, {1, 0, 2}},
        {{}, 0, {0}},
    };
    for (const Case& c : cases) {
        std::vector<LessonWord> wrong;
        for (int id : c.wrong)
            wrong.push_back(Word(id));
        // The scripted number is the position of the right answer; assigning the script anew also
        // drops anything a previous case left in it.
        draws.script = {c.right};
        std::vector<int> shown;
        for (const AnswerSlot& a : QuestionDraw::LayOutAnswers(asked, wrong, draws.Source()))
            shown.push_back(a.word.i);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(QuestionDrawTest, DistractorRules)
{
    const int theme = SetTheme(3, {8, 9});
    // Theme 0 would mean no theme, and the rule under test would then reject nothing.
    ASSERT_NE(theme, 0);
    const std::vector<LessonWord> many = {Word(8), Word(9), Word(10), Word(10), Word(99), Word(kNotDrawable1),
                                          Word(kSecondCat), Word(0)};
    // No expected set has more than four words, the most that are prepared, so every candidate
    // that qualifies is picked and the result is the same in each run despite the random draw.
    // Candidates are compared with the asked word only: asking 8 allows both 0 and kSecondCat,
    // although these two share their text.
    struct Case {
        const char* name;
        int asked;
        int mode;
        std::vector<LessonWord> learner;
        std::set<int> picked;
    } cases[] = {
        // 8 itself, 9 of its theme, 10 once, 99 outside the vocabulary
        {"the word, its theme, twice, unknown", 8, QuestionModes::Audio, many, {10, kNotDrawable1, kSecondCat, 0}},
        {"no picture distractor without a picture", 8, QuestionModes::Photo, many, {10, kSecondCat, 0}},
        {"a word without a theme rejects no theme", 10, QuestionModes::Translation, {Word(8), Word(9), Word(10)},
         {8, 9}},
        {"the same learning-language text", 0, QuestionModes::Audio, {Word(kSecondCat), Word(8), Word(0)}, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int run = 0; run < 20; ++run) {
            const auto wrong = QuestionDraw::PrepareRandomWrongWords(Word(c.asked), c.mode, c.learner, draws.Source());
            EXPECT_EQ(IdSet(wrong), c.picked);
            // The set above hides duplicates; the size reveals them, as 10 is in the list twice.
            EXPECT_EQ(wrong.size(), c.picked.size());
        }
    }
}

TEST_F(QuestionDrawTest, WordsWithoutAPictureAreNeverAskedInPictureModes)
{
    // Refers to the live list, so the refill further down is seen here without fetching it again.
    const std::vector<int>& randomer = Words::questionModeRandomer();
    std::set<int> plain, mastered, drawable;
    // Enough draws for the rarer modes to appear as well, since the sets are compared exactly.
    for (int k = 0; k < 3000; ++k) {
        plain.insert(QuestionDraw::DrawQuestionMode(Word(kNotDrawable1, 0, 0), randomer, draws.Source()));
        mastered.insert(QuestionDraw::DrawQuestionMode(Word(kNotDrawable2, 0, 9), randomer, draws.Source()));
        drawable.insert(QuestionDraw::DrawQuestionMode(Word(11, 0, 9), randomer, draws.Source()));
    }
    EXPECT_EQ(plain, (std::set<int>{2}));
    // A rating of 9 opens more modes than a rating of 0, but without a picture 1, 4 and 5 stay
    // out, which the drawable word of the same rating does get.
    EXPECT_EQ(mastered, (std::set<int>{2, 3}));
    EXPECT_EQ(drawable, (std::set<int>{1, 2, 3, 4, 5}));

    // Scripted: a picture mode is drawn again from the same list.
    draws.script = {0, 84, 57, 30};
    EXPECT_EQ(QuestionDraw::DrawQuestionMode(Word(kNotDrawable1, 0, 9), randomer, draws.Source()), 2);
    // An empty script shows that the redraws used up all four numbers before mode 2 was returned.
    EXPECT_TRUE(draws.script.empty());

    // With the sound questions off only picture modes are left: the word still gets one.
    Player::DisableOption(QStringLiteral("exerciseTypeAudio"));
    // Disabling the option doesn't touch the list by itself; it has to be filled again before the
    // next draw.
    Words::FillQuestionModeRandomer();
    const int mode = QuestionDraw::DrawQuestionMode(Word(kNotDrawable1, 0, 0), randomer, draws.Source());
    EXPECT_TRUE(mode == 1 || mode == 5) << mode;
}

TEST_F(QuestionDrawTest, LessonOfWordsWithoutPicturesShowsNoPictureQuestion)
{
    GiveWords({{kNotDrawable1, 0, 9, 0}, {kNotDrawable2, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}});
    StudyJob::CreateNewJob(JobNames::RepeatAppWords, true, -1);
    LessonSession& s = Lesson({Word(kNotDrawable1, 0, 9), Word(kNotDrawable2)});
    for (int k = 0; k < 200; ++k) {
        auto q = s.PreloadNewQuestion();
        ASSERT_TRUE(q);
        EXPECT_FALSE(QuestionDraw::IsPictureMode(q->mode)) << q->mode;
    }
    // And never a picture distractor of theirs in a picture question of another word.
    auto other = std::make_shared<LessonWord>(Word(0, 0, 0));
    for (int k = 0; k < 50; ++k) {
        // The mode is given rather than drawn, so each round really is a picture question.
        auto q = s.BuildQuestion(QuestionModes::Photo, other);
        for (const AnswerSlot& a : q->answers)
            EXPECT_TRUE(QuestionDraw::IsDrawable(a.word.i)) << a.word.i;
        // The learner holds four words, and the two without a picture drop out.
        EXPECT_EQ(q->answers.size(), 2u); // 0 and 1
    }
}
