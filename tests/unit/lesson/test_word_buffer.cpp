/*
 * Drives a lesson session through preloading, playing, answering and removing words, and checks
 * what happens to the small buffer of words being asked. Words enter it in lesson order and leave
 * at their third right answer or on removal. Numbers in draws.script decide random choices in
 * advance; without them a seeded source is used. Answers also change the exercise list, the
 * player's profile and its saved copy, and the current study job decides points and hearts, so
 * tests that depend on a job create it before the lesson.
 */
#include "LessonTest.h"

#include <set>

class WordBufferTest : public LessonTest {};

TEST_F(WordBufferTest, OneWordLessonAsksItsWordUntilTheThirdRightAnswer)
{
    LessonSession& s = Lesson({Word(0, 1, 0)});
    EXPECT_EQ(s.totalQuestions, 3);
    auto card = s.PreloadNewQuestion();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->mode, QuestionModes::NewWord);
    EXPECT_EQ(Words::exerciseWordList[0].n, 0); // the card is shown once
    // The right answer to the new-word card already counts as the first of the three, so the loop
    // below needs only two more.
    s.AnswerIsCorrect(*card->lessonWord);
    for (int k = 0; k < 2; ++k) {
        auto q = s.PreloadNewQuestion();
        ASSERT_TRUE(q);
        EXPECT_EQ(q->lessonWord->i, 0);
        EXPECT_NE(q->mode, QuestionModes::NewWord);
        EXPECT_EQ(q->lessonWord, card->lessonWord); // the buffer's word, shared
        EXPECT_FALSE(s.IsLessonOver());
        s.AnswerIsCorrect(*q->lessonWord);
    }
    EXPECT_TRUE(s.IsLessonOver());
    EXPECT_TRUE(s.bufferWordList.empty());
    EXPECT_EQ(Words::exerciseWordList[0].r, 3);
    EXPECT_EQ(s.PreloadNewQuestion(), nullptr);
    EXPECT_TRUE(s.lessonIsOver);
    EXPECT_EQ(s.PlayNewQuestion(), nullptr);
}

TEST_F(WordBufferTest, FourBufferedWordsLetNoFurtherWordInUntilOneIsDone)
{
    LessonSession& s = Lesson({Word(0), Word(1), Word(2), Word(3), Word(4), Word(5)});
    // Entry into a part-filled buffer can depend on a draw, so many preloads are made to let it
    // fill. No answer is given, so no word leaves and the size can only grow to its limit.
    for (int k = 0; k < 300; ++k) {
        s.PreloadNewQuestion();
        ASSERT_LE(s.bufferWordList.size(), 4u);
    }
    ASSERT_EQ(s.currentWordKey, 4);
    std::set<int> asked;
    for (int k = 0; k < 100; ++k)
        asked.insert(s.PreloadNewQuestion()->lessonWord->i);
    EXPECT_EQ(asked, (std::set<int>{0, 1, 2, 3})); // the word on screen may come again
    EXPECT_EQ(s.currentWordKey, 4);

    auto word2 = s.bufferWordList[2].lessonWord;
    for (int k = 0; k < 3; ++k)
        s.AnswerIsCorrect(*word2);
    EXPECT_EQ(s.bufferWordList.size(), 3u);
    // A place is free but the entry draw can still refuse, hence up to 100 tries, ending as soon
    // as word 4 gets in.
    for (int k = 0; k < 100 && s.currentWordKey == 4; ++k)
        s.PreloadNewQuestion();
    EXPECT_EQ(s.currentWordKey, 5);
    EXPECT_EQ(s.bufferWordList.size(), 4u);
}

TEST_F(WordBufferTest, AFurtherWordEntersOnADrawOfAtMost49)
{
    struct Case {
        int buffered; // 2 or 3
        int draw;
        bool enters;
    } cases[] = {{2, 0, true}, {2, 49, true}, {2, 50, false}, {3, 49, true}, {3, 50, false}, {3, 100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.buffered << " buffered, draw " << c.draw);
        LessonSession& s = Lesson({Word(0), Word(1), Word(2), Word(3), Word(4)});
        s.GetNewWord();
        s.GetNewWord();
        if (c.buffered == 3) {
            draws.script = {0};
            s.GetNewWord();
        }
        ASSERT_EQ(static_cast<int>(s.bufferWordList.size()), c.buffered);
        draws.script = {c.draw, 1}; // then, when no word enters, the buffer's entry 1
        // With {3, 49} word 3 enters, currentWordKey becomes 4 and the 1 stays in the script. With
        // {3, 50} entry is refused, the 1 picks buffer entry 1, which holds word 1, and
        // currentWordKey stays 3.
        const int id = s.GetNewWord()->i;
        EXPECT_EQ(id, c.enters ? c.buffered : 1);
        EXPECT_EQ(s.currentWordKey, c.buffered + (c.enters ? 1 : 0));
        EXPECT_EQ(draws.script.size(), c.enters ? 1u : 0u); // the entry draw is not made
    }
}

TEST_F(WordBufferTest, DoYouKnowModesWaitForARatingOf8)
{
    // The weighted list with every option on: 25 x 1, 25 x 2, 5 x 3, 5 x 4, 25 x 5.
    const std::vector<int>& randomer = Words::questionModeRandomer();
    ASSERT_EQ(randomer.size(), 85u);
    // By index the list holds mode 1 at 0-24, 2 at 25-49, 3 at 50-54, 4 at 55-59 and 5 at 60-84. A
    // rating below 8 rejects 3 and 4 and draws again: {7, {54, 59, 60}} gives 3, then 4, then 5,
    // which stands. At 8 a draw of 50 is accepted as 3.
    struct Case {
        int rating;
        std::deque<int> draws;
        int mode;
    } cases[] = {
        {7, {50, 0}, 1}, {7, {55, 30}, 2}, {7, {54, 59, 60}, 5}, {8, {50}, 3}, {8, {59}, 4}, {-4, {51, 26}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rating " << c.rating);
        draws.script = c.draws;
        EXPECT_EQ(QuestionDraw::DrawQuestionMode(Word(0, 0, c.rating), randomer, draws.Source()), c.mode);
        EXPECT_TRUE(draws.script.empty());
    }
    // Under the seeded source: 7 never reaches modes 3 and 4, 8 reaches them.
    std::set<int> at7, at8;
    for (int k = 0; k < 2000; ++k) {
        at7.insert(QuestionDraw::DrawQuestionMode(Word(0, 0, 7), randomer, draws.Source()));
        at8.insert(QuestionDraw::DrawQuestionMode(Word(0, 0, 8), randomer, draws.Source()));
    }
    // Modes 3 and 4 each fill 5 of 85 places, about 118 of 2000 draws, so their absence here is no
    // accident.
    EXPECT_EQ(at7, (std::set<int>{1, 2, 5}));
    EXPECT_EQ(at8, (std::set<int>{1, 2, 3, 4, 5}));
}

TEST_F(WordBufferTest, PreloadBuildsTheDrawnModeAndTheCardForANewWord)
{
    LessonSession& s = Lesson({Word(0, 0, 8), Word(1, 1, 9)});
    // Entering an empty buffer takes no draw, so this number goes to the mode, and index 50 of the
    // mode list is a 3. The rating of 8 lets it stand.
    draws.script = {50}; // mode 3
    auto q = s.PreloadNewQuestion();
    EXPECT_EQ(q->mode, QuestionModes::KnowWord);
    EXPECT_EQ(s.nextWordId, 0);
    auto card = s.PreloadNewQuestion(); // the second word enters: new, so the card, no mode draw
    EXPECT_EQ(card->mode, QuestionModes::NewWord);
    EXPECT_EQ(s.nextWordId, 1);
    EXPECT_EQ(s.preloadedQuestion(), card);
}

TEST_F(WordBufferTest, PointsSeriesRisesBy10To100AndRestartsAfterAMistake)
{
    StudyJob::CreateNewJob(JobNames::RepeatAppWords, true, -1);
    LessonSession& s = Lesson({Word(0)});
    // The test's own word, not one in the buffer: no question is preloaded, so eleven right
    // answers in a row never finish it.
    LessonWord w = Word(0);
    const int series[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100};
    for (int points : series) {
        const AnswerEffect e = s.AnswerIsCorrect(w);
        EXPECT_EQ(e.addPoints, points);
        EXPECT_TRUE(e.showPointsPopup);
    }
    // 10 to 100 in steps of 10 add up to 550, and the eleventh answer adds 100 again, as the
    // series stops rising there.
    EXPECT_EQ(s.totalPoints, 650);
    EXPECT_EQ(s.totalRepeats, 11);
    s.AnswerIsWrong(w);
    EXPECT_EQ(s.addPoints, 0);
    EXPECT_EQ(s.AnswerIsCorrect(w).addPoints, 10);
    // A skip breaks the series as a wrong answer does: the next right answer gives 10, not 20,
    // which brings the total to 650 + 10 + 10.
    s.SkipQuestion(w);
    EXPECT_EQ(s.AnswerIsCorrect(w).addPoints, 10);
    EXPECT_EQ(s.totalPoints, 670);
    EXPECT_EQ(s.mistakeAmount, 2);
    EXPECT_TRUE(s.hasMistake);
    // The 13 right answers raise r by 1 each; the wrong answer and the skip take off 2 each.
    EXPECT_EQ(w.r, 13 - 4);
}

TEST_F(WordBufferTest, EarnAHeartLessonCountsNoPointsAndOnlySkipsAsMistakes)
{
    StudyJob::CreateNewJob(JobNames::EarnFreeHeart, true, -1);
    LessonSession& s = Lesson({Word(0)});
    LessonWord w = Word(0);
    const AnswerEffect right = s.AnswerIsCorrect(w);
    EXPECT_EQ(right.addPoints, 0);
    EXPECT_FALSE(right.showPointsPopup);
    EXPECT_EQ(s.correctAnswers, 1);
    s.AnswerIsWrong(w);
    EXPECT_EQ(s.mistakeAmount, 0);
    EXPECT_FALSE(s.hasMistake);
    s.SkipQuestion(w);
    EXPECT_EQ(s.mistakeAmount, 1);
    EXPECT_TRUE(s.hasMistake);
    EXPECT_EQ(s.totalPoints, 0);
}

TEST_F(WordBufferTest, SkipCostsAHeartAndASoundOnlyInALimitedLesson)
{
    for (bool unlimited : {true, false}) {
        SCOPED_TRACE(unlimited ? "unlimited" : "limited");
        Player::profile.gameSettings.hearts = 3;
        StudyJob::CreateNewJob(JobNames::RepeatAppWords, unlimited, -1);
        LessonSession& s = Lesson({Word(0)});
        LessonWord w = Word(0);
        const AnswerEffect skip = s.SkipQuestion(w);
        EXPECT_EQ(skip.playWrongSound, !unlimited);
        EXPECT_EQ(skip.heartLost, !unlimited);
        EXPECT_EQ(Player::profile.gameSettings.hearts, unlimited ? 3 : 2);
        const AnswerEffect wrong = s.AnswerIsWrong(w);
        EXPECT_TRUE(wrong.playWrongSound);
        // In the limited pass the skip took hearts from 3 to 2 and the wrong answer takes them to
        // 1. An unlimited lesson spends none, yet a wrong answer still sounds there.
        EXPECT_EQ(Player::profile.gameSettings.hearts, unlimited ? 3 : 1);
        EXPECT_EQ(w.r, -4);
        // Saved after each.
        EXPECT_EQ(Player::GetProfileDataFromLocal().gameSettings.hearts, Player::profile.gameSettings.hearts);
    }
}

TEST_F(WordBufferTest, RemovingAWord)
{
    const int copiedId = AppDictionaries::list()[2].id;
    // Word 0 is listed twice so that removal has to clear both places. Entry 4 holds it too, but
    // no subjectDictionaryId is set to that entry, so it must stay there.
    AppDictionaries::list()[2].wordIds = {0, 3, 0};
    AppDictionaries::list()[4].wordIds = {0};
    GiveWords({{0, 0, 0, 0}, {1, 0, 0, 0}});
    Dictionary copied;
    copied.id = 0;
    copied.wordIds = {0, 1, 0};
    copied.subjectDictionaryId = copiedId;
    Dictionary own;
    own.id = 1;
    own.wordIds = {0};
    Player::profile.userDictionaries.list = {copied, own};

    // The question on screen and the preloaded one are both for word 1.
    LessonSession& s = Lesson({Word(0), Word(1)});
    s.PreloadNewQuestion();
    s.PlayNewQuestion();
    s.PreloadNewQuestion();
    auto q = s.PlayNewQuestion();
    ASSERT_EQ(q->lessonWord->i, 1);
    draws.script = {1}; // the buffer's entry 1
    // The next question is preloaded here. Both words are already buffered, so the scripted 1
    // chooses between them.
    s.AnimationInFinished(*q);
    ASSERT_EQ(s.preloadedQuestion()->lessonWord->i, 1);
    auto stale = s.preloadedQuestion();
    s.AnswerIsCorrect(*q->lessonWord); // guessed 1
    q->ShowAnswer(s);

    const RemoveWordResult removed = s.RemoveWord(*q);
    // Removal takes back the 1 right answer already counted for the word and credits the full 3,
    // so the count still matches three questions for each word.
    EXPECT_EQ(s.correctAnswers, 1 - 1 + 3);
    EXPECT_EQ(s.bufferWordList.size(), 1u);
    EXPECT_TRUE(removed.preloadedReplaced);
    EXPECT_EQ(removed.step, CardStep::PlayNextQuestion);
    ASSERT_TRUE(s.preloadedQuestion());
    EXPECT_NE(s.preloadedQuestion(), stale);
    EXPECT_EQ(s.preloadedQuestion()->lessonWord->i, 0);
    EXPECT_EQ(stale.use_count(), 1); // only the test still holds the dropped question
    EXPECT_EQ(Words::exerciseWordList[1].d, 1);
    EXPECT_EQ(Words::exerciseWordList[1].n, 0);
    const Profile stored = Player::GetProfileDataFromLocal();
    EXPECT_EQ(stored.userWords.list[1].d, 1);
    EXPECT_EQ(stored.userDictionaries.list[0].wordIds, (std::vector<int>{0, 0}));
    EXPECT_EQ(AppDictionaries::list()[2].wordIds, (std::vector<int>{0, 3, 0})); // word 1 was not in it

    // Word 0 leaves the copied dictionaries and the catalogue entry they were copied from only.
    auto last = s.PlayNewQuestion();
    s.AnimationInFinished(*last); // the buffer's only word again
    last->ShowAnswer(s);
    const RemoveWordResult end = s.RemoveWord(*last);
    // Both of the player's dictionaries lose word 0, repeats included, while the catalogue loses
    // it only in the entry named by subjectDictionaryId: {0, 3, 0} becomes {3}.
    EXPECT_EQ(Player::profile.userDictionaries.list[0].wordIds, std::vector<int>{});
    EXPECT_EQ(Player::profile.userDictionaries.list[1].wordIds, std::vector<int>{});
    EXPECT_EQ(AppDictionaries::list()[2].wordIds, (std::vector<int>{3}));
    EXPECT_EQ(AppDictionaries::list()[4].wordIds, (std::vector<int>{0}));
    // No word left: the lesson ends cleanly, nothing is left to start.
    EXPECT_TRUE(s.lessonIsOver);
    EXPECT_EQ(s.preloadedQuestion(), nullptr);
    EXPECT_EQ(end.step, CardStep::LessonCompleted);
    EXPECT_EQ(s.PlayNewQuestion(), nullptr);
    EXPECT_EQ(Player::profile.userWords.list[0].d, 1);
}

TEST_F(WordBufferTest, RemovingAWordAfterItsThirdRightAnswerCreditsNothing)
{
    GiveWords({{0, 0, 0, 0}, {1, 0, 0, 0}});
    LessonSession& s = Lesson({Word(0), Word(1)});
    auto q = s.PreloadNewQuestion();
    for (int k = 0; k < 3; ++k)
        s.AnswerIsCorrect(*q->lessonWord);
    ASSERT_TRUE(s.bufferWordList.empty());
    s.PlayNewQuestion();
    s.AnimationInFinished(*q);
    q->ShowAnswer(s);
    EXPECT_EQ(s.RemoveWord(*q).step, CardStep::PlayNextQuestion);
    // The word left the buffer with its 3 answers counted, so removal has no entry to credit, but
    // it still marks the word and saves the profile.
    EXPECT_EQ(s.correctAnswers, 3);
    EXPECT_EQ(Words::exerciseWordList[0].d, 1);
    EXPECT_EQ(Player::GetProfileDataFromLocal().userWords.list[0].d, 1);
}

TEST_F(WordBufferTest, ResetWordStatsActsOnTheCardsWord)
{
    LessonSession& s = Lesson({Word(0, 0, 5), Word(1, 0, 4)});
    auto q = s.PreloadNewQuestion();
    s.PreloadNewQuestion(); // word 1 preloaded
    s.AnswerIsCorrect(*q->lessonWord);
    s.AnswerIsCorrect(*q->lessonWord);
    s.ResetWordStats(*q->lessonWord);
    EXPECT_EQ(q->lessonWord->r, 0);
    EXPECT_EQ(Words::exerciseWordList[0].r, 0);
    EXPECT_EQ(Words::exerciseWordList[1].r, 4); // not the preloaded word
    EXPECT_EQ(s.bufferWordList[0].guessed, 0);
    EXPECT_EQ(s.correctAnswers, 2); // kept
    s.AnswerIsCorrect(*q->lessonWord);
    s.AnswerIsCorrect(*q->lessonWord);
    // The reset cleared the progress within the lesson, so three new right answers are needed:
    // after two the word is still buffered, and the third removes it. The count reaches 2 + 3 = 5.
    EXPECT_EQ(s.bufferWordList.size(), 2u);
    s.AnswerIsCorrect(*q->lessonWord);
    EXPECT_EQ(s.bufferWordList.size(), 1u);
    EXPECT_EQ(s.correctAnswers, 5);
}
