/*
 * Checks the ways out of having no hearts: paying crystals, the single free refill, a rewarded
 * video and unlimited mode. The first tests set hearts and crystals in the shared profile, call
 * one function, and compare the profile in memory with the copy read back from the store. Others
 * check which buttons and panel texts the same numbers lead to. The final test joins it all in a
 * running lesson, where a question card asks for its next step, meets a panel, and asks again once
 * hearts or the mode have changed.
 */
#include "HeartButtons.h"
#include "HeartsMode.h"
#include "LessonTest.h"
#include "Refills.h"
#include "RewardsTest.h"

namespace {

class RefillTest : public RewardsTest {};

TEST_F(RefillTest, RefillForCrystalsChecksTheBalanceItself)
{
    // A refill costs 350 and sets hearts to 5, whatever the number missing: 3 and 0 hearts pay the
    // same, and 1000 crystals leave 650. It is refused at 5 hearts or more, and 6 stays 6 rather
    // than being cut to 5.
    struct Case {
        const char* name;
        int hearts, crystals;
        bool done;
        int heartsAfter, crystalsAfter;
    } const cases[] = {
        {"349 crystals: refused", 3, 349, false, 3, 349},
        {"exactly 350: done, 0 left", 3, 350, true, 5, 0},
        {"0 hearts and 1000", 0, 1000, true, 5, 650},
        {"full hearts: nothing to pay for", 5, 500, false, 5, 500},
        {"above full (ad hearts)", 6, 500, false, 6, 500},
        {"a negative balance stays as it is", 2, -10, false, 2, -10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the store for each row, so SavedAtAll() speaks of this row alone. The row's own
        // hearts and crystals must be set after it.
        SetUp();
        SetHearts(c.hearts, c.crystals);
        // Asked before the refill, since paying changes the answer: after the row with 350
        // crystals, hearts are full and the balance is 0.
        EXPECT_EQ(Refills::CanRefill(), c.done);
        EXPECT_EQ(Refills::RefillForCrystals(), c.done);
        EXPECT_EQ(Player::profile.gameSettings.hearts, c.heartsAfter);
        EXPECT_EQ(Player::profile.gameSettings.crystals, c.crystalsAfter);
        EXPECT_EQ(SavedAtAll(), c.done) << "a refill is saved at once, a refused one not at all";
        if (c.done) {
            EXPECT_EQ(Saved().crystals, c.crystalsAfter);
        }
    }
}

TEST_F(RefillTest, DoubleTapPaysOnce)
{
    // 700 crystals would pay for two refills, so the second tap is refused only because hearts are
    // already full. One payment leaves 350.
    SetHearts(1, 700);
    EXPECT_TRUE(Refills::RefillForCrystals());
    EXPECT_FALSE(Refills::RefillForCrystals()) << "the second tap of a double tap";
    EXPECT_EQ(Player::profile.gameSettings.crystals, 350);
    EXPECT_EQ(Saved().crystals, 350);

    // A button drawn while 350 were held, tapped after they were spent elsewhere.
    SetHearts(2, 350);
    EXPECT_TRUE(Refills::RefillForCrystals());
    // Hearts go back to 0 so that full hearts cannot be the reason for the refusal; this time it
    // is the balance of 0.
    Player::profile.gameSettings.hearts = 0;
    EXPECT_FALSE(Refills::RefillForCrystals());
    EXPECT_EQ(Player::profile.gameSettings.crystals, 0);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 0);
}

TEST_F(RefillTest, FreeRefillOnlyOnce)
{
    SetHearts(0);
    bool lessonFlag = false;
    // The flag is passed by reference and set to true on success, beside isFreeRefillUsed in the
    // saved profile.
    EXPECT_TRUE(Refills::FeelWithFreeHearts(lessonFlag));
    EXPECT_EQ(Player::profile.gameSettings.hearts, 5);
    EXPECT_TRUE(lessonFlag);
    EXPECT_TRUE(Saved().isFreeRefillUsed);
    EXPECT_EQ(Saved().hearts, 5);

    // With hearts at 0 again, a refill would have something to give, so both refusals below come
    // from the flags. The second call passes a fresh flag, which a refused call leaves false.
    Player::profile.gameSettings.hearts = 0;
    EXPECT_FALSE(Refills::FeelWithFreeHearts(lessonFlag)) << "a second tap in the same lesson";
    bool laterLesson = false;
    EXPECT_FALSE(Refills::FeelWithFreeHearts(laterLesson)) << "a later lesson: the profile holds the flag";
    EXPECT_EQ(Player::profile.gameSettings.hearts, 0);
    EXPECT_FALSE(laterLesson);
}

TEST_F(RefillTest, HeaderSwitchesHeartsModeAndSaves)
{
    SetHearts(2);
    // Each switch saves by itself; the checks read the stored profile right after the call, with
    // no other save between.
    HeartsMode::EnableUnlimitedMode();
    EXPECT_TRUE(Saved().isUnlimitedMode);
    EXPECT_EQ(HeartsMode::HeaderHeartsText(), QStringLiteral("\u221E"));
    HeartsMode::DisableUnlimitedMode();
    EXPECT_FALSE(Saved().isUnlimitedMode);
    EXPECT_EQ(HeartsMode::HeaderHeartsText(), QStringLiteral("2"));
    EXPECT_EQ(Saved().hearts, 2) << "the hearts held are kept across the switch";
}

TEST_F(RefillTest, PanelButtonsFollowHeartsAndCrystals)
{
    // The ad needs only fewer than 5 hearts, while the refill also needs 350 crystals. At 3
    // hearts, 349 and 350 crystals therefore differ in the refill button and the card's price
    // look, but not in the ad.
    struct Case {
        const char* name;
        int hearts, crystals;
        bool fullHearts, ad, refill;
        RefillCardLook card;
        bool freeHeartAd;
    } const cases[] = {
        {"5 hearts, 500 crystals", 5, 500, true, false, false, RefillCardLook::FullHearts, false},
        {"3 hearts, 349 crystals", 3, 349, false, true, false, RefillCardLook::PriceNotEnough, true},
        {"3 hearts, 350 crystals", 3, 350, false, true, true, RefillCardLook::PriceEnough, true},
        {"0 hearts, 0 crystals", 0, 0, false, true, false, RefillCardLook::PriceNotEnough, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetHearts(c.hearts, c.crystals);
        const HeartPanelButtons b = HeartButtons::PanelButtons();
        EXPECT_EQ(b.fullHearts, c.fullHearts);
        EXPECT_EQ(b.adEnabled, c.ad);
        EXPECT_EQ(b.refillEnabled, c.refill);
        EXPECT_TRUE(b.switchShown);
        EXPECT_EQ(HeartButtons::HeartRefillCard(), c.card);
        EXPECT_EQ(HeartButtons::FreeHeartCardOffersAd(), c.freeHeartAd);
    }
    // The other numbers stay as the last row left them, 0 hearts and 0 crystals, so the mode alone
    // hides the switch.
    Player::profile.gameSettings.isUnlimitedMode = true;
    EXPECT_FALSE(HeartButtons::PanelButtons().switchShown);
}

TEST_F(RefillTest, EarnAHeartPanelVariant)
{
    // Unlimited mode is decided before the count: 3 hearts give the first line with a count in
    // normal mode but plain congratulations in unlimited mode. In normal mode, 5 hearts select
    // congratulations with the count.
    struct Case {
        bool unlimited;
        int hearts;
        HeartExerciseVariant variant;
    } const cases[] = {
        {false, 3, HeartExerciseVariant::FirstLineWithCount},
        {false, 5, HeartExerciseVariant::CongratWithCount},
        {true, 3, HeartExerciseVariant::CongratOnly},
    };
    for (const Case& c : cases) {
        Player::profile.gameSettings.isUnlimitedMode = c.unlimited;
        SetHearts(c.hearts);
        EXPECT_EQ(HeartButtons::HeartExercisePanel(), c.variant) << c.unlimited << " " << c.hearts;
    }
}

// ---- from a lesson's word card into the panels and back -------------------------------

class OutOfHeartsRoadTest : public LessonTest {
protected:
    // 400 crystals pay for exactly one refill and leave 50, which the lesson below relies on to
    // have its second paid refill refused. The five words give the lesson its questions.
    void SetUp() override
    {
        LessonTest::SetUp();
        Player::profile.gameSettings.isUnlimitedMode = false;
        Player::profile.gameSettings.crystals = 400;
        StudyJob::CreateNewJob(JobNames::RepeatAppWords, false, -1);
        for (int id = 0; id < 5; ++id)
            Player::profile.userWords.list.push_back(Word(id, 0, 3));
    }

    // Plays questions until one is answered and its card waits for the next button.
    std::shared_ptr<LessonQuestion> AnsweredCard(LessonSession& s)
    {
        for (;;) {
            auto q = s.PlayNewQuestion();
            if (!q) {
                // ADD_FAILURE records the failure and lets the function return null; ASSERT macros
                // cannot be used in a function that returns a value. Callers must check the
                // pointer.
                ADD_FAILURE() << "the lesson ran out of questions";
                return nullptr;
            }
            s.AnimationInFinished(*q);
            // A new-word question is remembered rather than answered, so it never yields the card
            // wanted here, and the loop asks for the next question.
            if (q->mode == QuestionModes::NewWord) {
                s.RememberStep(*q);
                continue;
            }
            q->SetAsCorrectAnswer(s);
            q->ShowAnswer(s);
            return q;
        }
    }

    // Loses every heart and answers the next question: the card's next button meets the panel.
    std::shared_ptr<LessonQuestion> OutOfHearts(LessonSession& s, CardStep panel)
    {
        // Hearts are set to 0 directly, so the number of questions needed does not depend on wrong
        // answers. The returned card is kept by the caller, who asks it for its next step again
        // after each way out.
        Player::profile.gameSettings.hearts = 0;
        auto card = AnsweredCard(s);
        EXPECT_TRUE(card) << "no question reached its card";
        if (card) {
            EXPECT_EQ(s.NextQuestionStep(*card), panel);
        }
        return card;
    }
};

TEST_F(OutOfHeartsRoadTest, EachPanelLeadsBackIntoTheLesson)
{
    LessonSession& s = Lesson(Player::profile.userWords.list);
    // The rest needs a lesson that really started, so any other result ends the test here.
    ASSERT_EQ(s.PrepareLesson(), LessonStart::Ready);

    // First time out of hearts: the free refill, which leads on.
    auto card = OutOfHearts(s, CardStep::ShowFreeRefillSlider);
    ASSERT_TRUE(card);
    // Hands over the session's own flag, so both the lesson and the profile know the free refill
    // is gone. That is why the next time out of hearts brings the other panel.
    ASSERT_TRUE(Refills::FeelWithFreeHearts(s.isFreeRefillUsed));
    EXPECT_EQ(s.NextQuestionStep(*card), CardStep::PlayNextQuestion);

    // Out again: the out-of-hearts panel; its refill for crystals leads on.
    card = OutOfHearts(s, CardStep::ShowHeartFinishSlider);
    ASSERT_TRUE(card);
    ASSERT_TRUE(Refills::RefillForCrystals());
    EXPECT_EQ(Player::profile.gameSettings.crystals, 50);
    EXPECT_EQ(s.NextQuestionStep(*card), CardStep::PlayNextQuestion);

    // Out again, 50 crystals: no refill; an unfinished ad leaves the card waiting, a finished
    // one leads on with 1 heart.
    card = OutOfHearts(s, CardStep::ShowHeartFinishSlider);
    ASSERT_TRUE(card);
    EXPECT_FALSE(Refills::RefillForCrystals());
    FakeVideo video;
    HeartAdPanel adPanel(video.Source());
    int closed = 0;
    adPanel.PlayHeartAd([&] { ++closed; });
    // The video ends uncompleted: no heart is given, so the same card still answers with the
    // out-of-hearts panel, and the ad can be requested again.
    video.Report(false);
    EXPECT_EQ(s.NextQuestionStep(*card), CardStep::ShowHeartFinishSlider);
    adPanel.PlayHeartAd([&] { ++closed; });
    video.Report(true);
    adPanel.NoThanks();
    // Two requests were made, but the panel was closed once, after the completed video, so the
    // callback has run a single time.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Player::profile.gameSettings.hearts, 1);
    EXPECT_EQ(s.NextQuestionStep(*card), CardStep::PlayNextQuestion);

    // Out again: the switch to unlimited mode leads on with 0 hearts.
    card = OutOfHearts(s, CardStep::ShowHeartFinishSlider);
    ASSERT_TRUE(card);
    s.EnableUnlimitedMode();
    // No heart was added, so hearts are still 0 and the mode alone lifts the block. The check only
    // rules out the panel and leaves open which step follows.
    EXPECT_NE(s.NextQuestionStep(*card), CardStep::ShowHeartFinishSlider);
    EXPECT_TRUE(Player::GetProfileDataFromLocal().gameSettings.isUnlimitedMode);
    EXPECT_EQ(s.HeartsText(), QStringLiteral("\u221E"));
}

} // namespace
