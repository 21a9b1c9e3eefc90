/*
 * Plays single questions of a lesson and checks what each tap does to hearts, ratings, recorded
 * mistakes and the lesson's counters. The questions and the LessonSession work on the global
 * StudyJob, Words and Player::profile, so a test sets these up before it builds its question. The
 * full order is PreloadNewQuestion, PlayNewQuestion, AnimationInFinished, an answer, ShowAnswer
 * and NextQuestionStep; tests that need one particular mode call BuildQuestion instead.
 */
#include "LessonTest.h"

class AnswersTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Ids 5 and 6 have no picture and 7 is a second cat, so the learner gets 0 to 4 and 8: six
        // words that can be told apart by text and have pictures.
        GiveWords({{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {8, 0, 0, 0}});
        StudyJob::CreateNewJob(JobNames::RepeatAppWords, true, -1);
    }
    enum class Act { Right, Wrong, Skip };
    // Answers the way the question's mode allows: with a button for a choice, directly otherwise.
    // Act::Wrong on a choice needs at least one entry in wrongAnswerList, as front() of an empty
    // vector is undefined.
    static std::optional<AnswerResult> Do(LessonSession& s, LessonQuestion& q, Act act)
    {
        switch (act) {
        case Act::Right:
            return q.IsChoice() ? q.ChooseAnswer(s, q.rightPosition) : q.SetAsCorrectAnswer(s);
        case Act::Wrong:
            return q.IsChoice() ? q.ChooseAnswer(s, q.wrongAnswerList.front()) : q.SetAsWrongAnswer(s);
        case Act::Skip:
            break;
        }
        return q.Skip(s);
    }
    std::vector<Mistake>& mistakes() { return Player::profile.gameSettings.mistakes.list; }
};

TEST_F(AnswersTest, EachModeJudgesOneAnswerOrSkip)
{
    // From 4, a right answer adds 1, and a wrong one or a skip takes 2. A wrong answer goes on the
    // mistake list in modes 1, 2 and 5 but not in 3, 4 and 6; a skip records nothing.
    struct Case {
        int mode;
        Act act;
        AnswerType type;
        int rating; // after 4
        bool recordsMistake;
    } cases[] = {
        {1, Act::Right, AnswerType::Correct, 5, false}, {1, Act::Wrong, AnswerType::Wrong, 2, true},
        {1, Act::Skip, AnswerType::Skip, 2, false},     {2, Act::Right, AnswerType::Correct, 5, false},
        {2, Act::Wrong, AnswerType::Wrong, 2, true},    {2, Act::Skip, AnswerType::Skip, 2, false},
        {3, Act::Right, AnswerType::Correct, 5, false}, {3, Act::Wrong, AnswerType::Wrong, 2, false},
        {3, Act::Skip, AnswerType::Skip, 2, false},     {4, Act::Right, AnswerType::Correct, 5, false},
        {4, Act::Wrong, AnswerType::Wrong, 2, false},   {5, Act::Right, AnswerType::Correct, 5, false},
        {5, Act::Wrong, AnswerType::Wrong, 2, true},    {5, Act::Skip, AnswerType::Skip, 2, false},
        {6, Act::Right, AnswerType::Correct, 5, false}, {6, Act::Wrong, AnswerType::Wrong, 2, false},
        {7, Act::Right, AnswerType::Correct, 5, false}, {7, Act::Skip, AnswerType::Skip, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " " << AnswerTypeName(c.type));
        mistakes().clear();
        LessonSession& s = Lesson({Word(0, 0, 4)});
        // The question gets a word object of its own, so the new rating has to reach both that
        // object and the entry in Words::exerciseWordList.
        auto q = s.BuildQuestion(c.mode, Shared(0, 0, 4));
        const auto result = Do(s, *q, c.act);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->type, c.type);
        EXPECT_EQ(q->lessonWord->r, c.rating);
        EXPECT_EQ(Words::exerciseWordList[0].r, c.rating);
        if (c.recordsMistake)
            EXPECT_EQ(mistakes(), (std::vector<Mistake>{Mistake(0, c.mode)}));
        else
            EXPECT_TRUE(mistakes().empty());
        if (q->IsChoice() && c.act != Act::Skip) {
            EXPECT_EQ(result->rightSlot, q->rightPosition);
            EXPECT_EQ(q->answers[result->pressedSlot].isCorrect, c.act == Act::Right);
        }
        // One of right, wrong or skip per question.
        for (Act again : {Act::Right, Act::Wrong, Act::Skip})
            EXPECT_FALSE(Do(s, *q, again));
        EXPECT_EQ(q->answer, c.type);
        EXPECT_EQ(s.correctAnswers, c.type == AnswerType::Correct ? 1 : 0);
        // A skip counts here like a wrong answer, although it leaves no record in the mistake
        // list.
        EXPECT_EQ(s.mistakeAmount, c.type == AnswerType::Correct ? 0 : 1);
    }
}

TEST_F(AnswersTest, TheNewWordCardAndRemovedButtonsTakeNoAnswer)
{
    LessonSession& s = Lesson({Word(0)});
    auto card = s.BuildQuestion(QuestionModes::NewWord, Shared(0));
    EXPECT_FALSE(card->SetAsCorrectAnswer(s));
    EXPECT_FALSE(card->Skip(s));
    auto q = s.BuildQuestion(QuestionModes::Translation, Shared(0));
    EXPECT_FALSE(q->SetAsWrongAnswer(s)); // a choice is made with its buttons
    // Positions outside the answers are refused, on either side.
    EXPECT_FALSE(q->ChooseAnswer(s, 4));
    EXPECT_FALSE(q->ChooseAnswer(s, -1));
    ASSERT_TRUE(q->UsePaidHint(s));
    int removed = -1;
    for (size_t k = 0; k < q->answers.size(); ++k)
        if (q->answers[k].isRemoved)
            removed = static_cast<int>(k);
    ASSERT_GE(removed, 0);
    EXPECT_FALSE(q->answers[removed].isCorrect);
    EXPECT_FALSE(q->ChooseAnswer(s, removed));
    // None of the refused taps used up the question: its buttons still wait for the one answer.
    EXPECT_TRUE(q->isAnswerBtnEnabled);
}

TEST_F(AnswersTest, FixMistakesLessonRemovesRecordsOnlyOnRightChoices)
{
    // A record is found by its word, not its mode: word 0 was missed in mode 5, and a right answer
    // in mode 1 or 2 clears it too. Right answers in modes 3 and 4 leave it, and so do a skip and
    // a wrong choice, which adds no second record either.
    struct Case {
        int mode;
        Act act;
        bool kept;
    } cases[] = {{1, Act::Right, false}, {2, Act::Right, false}, {5, Act::Right, false}, {3, Act::Right, true},
                 {4, Act::Right, true},  {1, Act::Skip, true},   {2, Act::Wrong, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        StudyJob::CreateNewJob(JobNames::FixMistakesLesson, true, -1);
        mistakes() = {Mistake(3, 1), Mistake(0, 5)}; // added by another mode
        LessonSession& s = Lesson({Word(0)});
        auto q = s.BuildQuestion(c.mode, Shared(0, 0, 9));
        ASSERT_TRUE(Do(s, *q, c.act));
        EXPECT_EQ(mistakes().size(), c.kept ? 2u : 1u);
        EXPECT_EQ(mistakes().front(), Mistake(3, 1));
    }
}

TEST_F(AnswersTest, HintSteps)
{
    // The state expected after one tap; removed and hearts are totals at that point, not changes.
    struct Tap {
        bool taken;
        bool wordShown;
        size_t removed; // answers taken away so far
        int hearts;
        bool closed;
    };
    // A paid hint goes one step a tap, each costing a heart. In modes 2 and 5 the word comes
    // first, then one wrong answer goes, then another, so 5 hearts become 4, 3 and 2. A free hint
    // does all of this in one tap at no cost. Mode 1 has no word step and closes after two
    // removals. Being at 0 hearts closes the hint early.
    struct Case {
        const char* name;
        int mode;
        bool showQuestionWord;
        bool unlimited;
        int hearts;
        bool paid;
        bool fewWords; // the learner holds one other word only
        std::vector<Tap> taps;
    } cases[] = {
        {"mode 1 paid: two removals", 1, true, false, 5, true, false,
         {{true, true, 1, 4, false}, {true, true, 2, 3, true}, {false, true, 2, 3, true}}},
        {"mode 2 paid, word shown: the first step costs and shows nothing new", 2, true, false, 5, true, false,
         {{true, true, 0, 4, false}, {true, true, 1, 3, false}, {true, true, 2, 2, true}}},
        {"mode 2 free, word hidden: shown and two removed", 2, false, false, 5, false, false,
         {{true, true, 2, 5, true}, {false, true, 2, 5, true}}},
        {"mode 5 paid in an unlimited lesson costs nothing", 5, false, true, 5, true, false,
         {{true, true, 0, 5, false}, {true, true, 1, 5, false}, {true, true, 2, 5, true}}},
        {"mode 3 paid shows the hidden word", 3, false, false, 5, true, false, {{true, true, 0, 4, true}}},
        {"mode 3 free shows the hidden word", 3, false, false, 5, false, false, {{true, true, 0, 5, true}}},
        {"mode 3 with the word shown has no hint", 3, true, false, 5, false, false, {{false, true, 0, 5, true}}},
        {"mode 4 has no hint", 4, true, false, 5, true, false, {{false, true, 0, 5, true}}},
        {"mode 1 with one distractor keeps it", 1, true, false, 5, true, true,
         {{true, true, 0, 4, false}, {true, true, 0, 3, true}}},
        {"the last heart spent closes the hint", 1, true, false, 1, true, false, {{true, true, 1, 0, true}}},
        {"no heart left: none taken, the hint closes", 2, true, false, 0, true, false, {{true, true, 0, 0, true}}},
        {"an unlimited lesson at 0 hearts closes too", 2, true, true, 0, true, false, {{true, true, 0, 0, true}}},
        {"a writing mode's hint only closes", 6, true, false, 5, false, false, {{true, true, 0, 5, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With words 0 and 1 alone there is one distractor. It is not removed, since the choice
        // would be left with the right answer only, yet both taps still cost a heart.
        if (c.fewWords)
            Player::profile.userWords.list = {Word(0), Word(1)};
        else
            Player::profile.userWords.list = {Word(0), Word(1), Word(2), Word(3), Word(4)};
        Player::profile.gameSettings.showQuestionWord = c.showQuestionWord;
        Player::profile.gameSettings.hearts = c.hearts;
        StudyJob::CreateNewJob(JobNames::RepeatAppWords, c.unlimited, -1);
        LessonSession& s = Lesson({Word(0)});
        auto q = s.BuildQuestion(c.mode, Shared(0, 0, 9));
        for (size_t k = 0; k < c.taps.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "tap " << k + 1);
            const Tap& t = c.taps[k];
            const auto hint = c.paid ? q->UsePaidHint(s) : q->UseFreeHint(s);
            EXPECT_EQ(hint.has_value(), t.taken);
            if (hint) {
                EXPECT_EQ(hint->playWrongSound, c.paid);
                EXPECT_EQ(hint->playTapSound, !c.paid);
                // Each earlier tap spent a heart, so k of them are gone: from 1 heart the first
                // tap still loses one, from 0 hearts none is lost. An unlimited lesson loses none.
                EXPECT_EQ(hint->heartLost, c.paid && !c.unlimited && c.hearts - static_cast<int>(k) > 0);
                EXPECT_EQ(hint->hintBtnClosed, t.closed);
            }
            EXPECT_EQ(q->isQuestionWordShown, t.wordShown);
            size_t removed = 0;
            for (const AnswerSlot& a : q->answers)
                removed += a.isRemoved ? 1 : 0;
            EXPECT_EQ(removed, t.removed);
            // The wrong answers left, the removed ones and the right one make up the card: with
            // four slots and two removed, 1 + 2 + 1. Modes without answer slots give 0 on both
            // sides.
            EXPECT_EQ(q->wrongAnswerList.size() + removed + (q->answers.empty() ? 0 : 1), q->answers.size());
            EXPECT_EQ(Player::profile.gameSettings.hearts, t.hearts);
            EXPECT_EQ(q->isHintBtnEnabled, !t.closed);
        }
        for (const AnswerSlot& a : q->answers)
            EXPECT_TRUE(!a.isCorrect || !a.isRemoved);
    }
}

TEST_F(AnswersTest, HeartsNeverGoBelowZero)
{
    Player::profile.gameSettings.isUnlimitedMode = false;
    StudyJob::CreateNewJob(JobNames::RepeatAppWords, false, -1);

    // A paid hint spends the last heart, then the answer is wrong; the next question is skipped.
    Player::profile.gameSettings.hearts = 1;
    LessonSession& s = Lesson({Word(0), Word(1)});
    auto q = s.BuildQuestion(QuestionModes::Translation, Shared(0));
    ASSERT_TRUE(q->UsePaidHint(s));
    EXPECT_EQ(Player::profile.gameSettings.hearts, 0);
    EXPECT_FALSE(q->isHintBtnEnabled);
    const auto wrong = Do(s, *q, Act::Wrong);
    // heartLost reports a real loss, not a wrong answer: at 0 hearts the sound plays alone.
    EXPECT_FALSE(wrong->effect.heartLost);
    EXPECT_TRUE(wrong->effect.playWrongSound);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 0);
    auto next = s.BuildQuestion(QuestionModes::Audio, Shared(1));
    Do(s, *next, Act::Skip);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 0);
    // The stored profile must agree with the live one, or a wrong count would return with the next
    // load.
    EXPECT_EQ(Player::GetProfileDataFromLocal().gameSettings.hearts, 0);

    // A lesson continued with no heart: a wrong answer, a skip and a paid hint take none.
    LessonSession& again = Lesson({Word(0), Word(1)});
    // Lesson() replaced the session object, so s refers to a destroyed one from here on; use again
    // instead.
    auto yesNo = again.BuildQuestion(QuestionModes::KnowPicture, Shared(0, 0, 8));
    EXPECT_FALSE(Do(again, *yesNo, Act::Wrong)->effect.heartLost);
    auto skipped = again.BuildQuestion(QuestionModes::Photo, Shared(1));
    EXPECT_FALSE(Do(again, *skipped, Act::Skip)->effect.heartLost);
    auto hinted = again.BuildQuestion(QuestionModes::Audio, Shared(0));
    const auto hint = hinted->UsePaidHint(again);
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->heartLost);
    EXPECT_TRUE(hint->hintBtnClosed); // closes at 0 or below
    EXPECT_EQ(Player::profile.gameSettings.hearts, 0);
    // These are the wrong answer and the skip. The hint is not counted, and the new session
    // started from 0.
    EXPECT_EQ(again.mistakeAmount, 2);
}

TEST_F(AnswersTest, NextButtonWithoutHeartsOpensTheOutOfHeartsPanels)
{
    Player::profile.gameSettings.isUnlimitedMode = false;
    StudyJob::CreateNewJob(JobNames::RepeatAppWords, false, -1);
    Player::profile.gameSettings.hearts = 1;
    LessonSession& s = Lesson({Word(0)});
    s.PreloadNewQuestion();
    auto q = s.PlayNewQuestion();
    s.AnimationInFinished(*q);
    // Takes the last heart, since this job is not unlimited.
    Do(s, *q, Act::Wrong);
    EXPECT_FALSE(q->ShowAnswer(s));
    EXPECT_EQ(s.NextQuestionStep(*q), CardStep::ShowFreeRefillSlider);
    EXPECT_TRUE(q->isNextBtnEnabled); // tapped again once hearts came
    // The free refill is offered while neither flag is set; the session's flag or the profile's is
    // enough on its own to bring up the other panel.
    s.isFreeRefillUsed = true;
    EXPECT_EQ(s.NextQuestionStep(*q), CardStep::ShowHeartFinishSlider);
    s.isFreeRefillUsed = false;
    Player::profile.gameSettings.isFreeRefillUsed = true;
    EXPECT_EQ(s.NextQuestionStep(*q), CardStep::ShowHeartFinishSlider);
    // Hearts come before the lesson's end.
    s.correctAnswers = s.totalQuestions;
    EXPECT_EQ(s.NextQuestionStep(*q), CardStep::ShowHeartFinishSlider);
    Player::profile.gameSettings.hearts = 5;
    EXPECT_EQ(s.NextQuestionStep(*q), CardStep::LessonCompleted);
    EXPECT_EQ(s.NextQuestionStep(*q), CardStep::Ignored); // a second tap
}

TEST_F(AnswersTest, CardButtonsActOnceAndOnlyWhenEnabled)
{
    // Word 0 has n = 1, which brings up its new-word card first.
    LessonSession& s = Lesson({Word(0, 1), Word(1)});
    s.PreloadNewQuestion();
    auto card = s.PlayNewQuestion();
    ASSERT_EQ(card->mode, QuestionModes::NewWord);
    EXPECT_EQ(s.RememberStep(*card), CardStep::Ignored); // before the slide-in ended
    EXPECT_EQ(s.correctAnswers, 0);
    s.AnimationInFinished(*card);
    // The end of the slide-in does two things: it lets the card's button act and it builds the
    // next question ahead.
    ASSERT_TRUE(s.preloadedQuestion());
    EXPECT_EQ(s.RememberStep(*card), CardStep::PlayNextQuestion);
    EXPECT_EQ(s.RememberStep(*card), CardStep::Ignored);
    EXPECT_EQ(s.correctAnswers, 1);
    auto q = s.PlayNewQuestion();
    EXPECT_EQ(s.NextQuestionStep(*q), CardStep::Ignored); // the card is not open yet
    // A skip opens the card before the slide-in ends: the next question is built on demand.
    Do(s, *q, Act::Skip);
    q->ShowAnswer(s);
    EXPECT_EQ(s.NextQuestionStep(*q), CardStep::PlayNextQuestion);
    auto third = s.PlayNewQuestion();
    ASSERT_TRUE(third);
    s.AnimationInFinished(*q); // the skipped one's slide-in ends late: ignored
    EXPECT_EQ(s.preloadedQuestion(), nullptr);
    // The current question's own slide-in does preload, which shows that the null above came from
    // ignoring the late call.
    s.AnimationInFinished(*third);
    EXPECT_TRUE(s.preloadedQuestion());
}

TEST_F(AnswersTest, RemovingTheLastWordOnItsCardEndsThroughTheNextStep)
{
    // Earning a heart pays with the heart alone, 3 to 4. The repeat lesson leaves the hearts at 3
    // and brings 10 xp, 5 crystals and the logged event.
    struct Case {
        QString job;
        CardStep end;
        int hearts, xp, crystals;
        bool event;
    } cases[] = {
        {JobNames::EarnFreeHeart, CardStep::GaveHeartForExercise, 4, 0, 500, false},
        {JobNames::RepeatAppWords, CardStep::LessonCompleted, 3, 10, 505, true}, // the remember step's 10 points
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        Player::profile.gameSettings.hearts = 3;
        Player::profile.gameSettings.crystals = 500;
        StudyJob::CreateNewJob(c.job, true, -1);
        LessonSession& s = Lesson({Word(0, 1)});
        QStringList events;
        // Lesson() makes a new session for each case, so the hook is set anew. It writes to the
        // local events, which must exist for as long as the session may log.
        s.logEvent = [&](const QString& e) { events << e; };
        s.PreloadNewQuestion();
        auto card = s.PlayNewQuestion();
        s.AnimationInFinished(*card); // the word preloaded again
        const RemoveWordResult r = s.RemoveWord(*card);
        // The preloaded question asked the very word being removed, so it has to be replaced.
        EXPECT_TRUE(r.preloadedReplaced);
        EXPECT_EQ(r.step, c.end);
        EXPECT_EQ(s.correctAnswers, 3 + 1); // the removal's credit, then the remember step
        EXPECT_EQ(Player::profile.gameSettings.hearts, c.hearts);
        EXPECT_EQ(Player::profile.gameSettings.crystals, c.crystals);
        // The loop does not reset xp, so it carries over: the first case must add 0 for the second
        // to end at 10.
        EXPECT_EQ(Player::profile.xp, c.xp);
        EXPECT_EQ(events, c.event ? QStringList{"exercise_completed"} : QStringList{});
        EXPECT_TRUE(s.isFinished());
        EXPECT_EQ(s.PlayNewQuestion(), nullptr);
    }
}

TEST_F(AnswersTest, EarnAHeartEndGivesAHeartUpToFive)
{
    // 4 becomes 5 and 5 stays, so the reward does not push the count past the maximum.
    for (int hearts : {4, 5}) {
        Player::profile.gameSettings.hearts = hearts;
        LessonSession& s = Lesson({Word(0)});
        s.GiveHeartForExercise();
        EXPECT_EQ(Player::profile.gameSettings.hearts, 5);
    }
}

TEST_F(AnswersTest, AudioFolderAndGiftPanel)
{
    // MIXED depends on one draw: up to 50 gives the female folder, from 51 the male. FEMALE and
    // MALE settle it without the draw's value, so their scripts are empty.
    struct Voice {
        const char* voice;
        std::deque<int> draws;
        const char* folder;
    } voices[] = {{"MIXED", {51}, "GB_MALE"}, {"MIXED", {50}, "GB_FEMALE"}, {"MIXED", {0}, "GB_FEMALE"},
                  {"MIXED", {99}, "GB_MALE"}, {"FEMALE", {}, "GB_FEMALE"},  {"MALE", {}, "GB_MALE"}};
    for (const Voice& v : voices) {
        Player::profile.gameSettings.gameVoice = v.voice;
        LessonSession& s = Lesson({Word(0)});
        // Set after Lesson(), so a draw made while the lesson is built cannot use up the scripted
        // value.
        draws.script = v.draws;
        EXPECT_EQ(s.CreateAudioFolderPath(), v.folder);
        EXPECT_EQ(s.audioFolderPath, v.folder);
        EXPECT_TRUE(draws.script.empty());
    }

    // The gift shows when the lesson is unlimited but the learner is not. EarnFreeHeart is
    // unlimited too and still shows none, nor does a limited job.
    struct Gift {
        QString job;
        bool jobUnlimited, learnerUnlimited, gift;
    } gifts[] = {
        {JobNames::FixMistakesLesson, true, false, true},  {JobNames::FixMistakesLesson, true, true, false},
        {JobNames::EarnFreeHeart, true, false, false},     {JobNames::RepeatAppWords, false, false, false},
    };
    for (const Gift& g : gifts) {
        StudyJob::CreateNewJob(g.job, g.jobUnlimited, -1);
        Player::profile.gameSettings.isUnlimitedMode = g.learnerUnlimited;
        EXPECT_EQ(Lesson({Word(0)}).ShowsUnlimitedGiftFirst(), g.gift) << g.job;
    }
}
