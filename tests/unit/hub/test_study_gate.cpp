/*
 * Checks the gate in front of a study session. Decide weighs the mode, the hearts and a random
 * draw, and answers go, out of hearts or an ad offer. The Record functions fill the static
 * StudyJob fields apart from the gate, so a job stays on record even when Decide stops the
 * learner.
 */
#include "HubTest.h"
#include "StudyGate.h"

#include <random>

namespace {

class StudyGateTest : public HubTest {};

TEST_F(StudyGateTest, DecidesByModeHeartsAndDraw)
{
    // An offer needs 1 to 4 hearts in five-heart mode and a draw above 70; the draws 70 and 71 are
    // the two sides of that limit. In unlimited mode even 0 hearts go through.
    struct Case {
        const char* name;
        bool unlimited;
        int hearts;
        int draw;
        GateDecision decision;
    } const cases[] = {
        {"five-heart mode, 5 hearts: go, never an offer", false, 5, 99, GateDecision::Go},
        {"more than five (ad hearts)", false, 7, 99, GateDecision::Go},
        {"no hearts: the slider", false, 0, 99, GateDecision::NoHeartSlider},
        {"below zero: the slider", false, -1, 99, GateDecision::NoHeartSlider},
        {"unlimited with 0 hearts: go", true, 0, 99, GateDecision::Go},
        {"3 hearts, draw 71: the offer", false, 3, 71, GateDecision::OfferAd},
        {"1 heart, draw 99: the offer", false, 1, 99, GateDecision::OfferAd},
        {"4 hearts, draw 70: go", false, 4, 70, GateDecision::Go},
        {"2 hearts, draw 0: go", false, 2, 0, GateDecision::Go},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player::profile.gameSettings.isUnlimitedMode = c.unlimited;
        Player::profile.gameSettings.hearts = c.hearts;
        AdDraw(c.draw);
        EXPECT_EQ(StudyGate::Decide(), c.decision);
    }
}

TEST_F(StudyGateTest, OfferComesAboutTwentyNineTimesInAHundred)
{
    std::mt19937 rng(20240301);
    Hearts::SetRandomDraw([&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); });
    // The count must lie between 1 and 4, as five or more go through whatever the draw.
    Player::profile.gameSettings.hearts = 3;
    int offers = 0;
    const int starts = 4000;
    for (int k = 0; k < starts; ++k)
        offers += StudyGate::Decide() == GateDecision::OfferAd;
    // Draws 71 to 99 are 29 of 100 values, so about 1160 of 4000 starts; the limits of 1000 and
    // 1320 leave room for chance.
    EXPECT_GT(offers, starts * 25 / 100);
    EXPECT_LT(offers, starts * 33 / 100);
}

TEST_F(StudyGateTest, RecordedJobs)
{
    struct Case {
        const char* name;
        void (*record)();
        bool unlimitedMode;
        QString job;
        bool jobUnlimited;
    } const cases[] = {
        {"repeat, five-heart mode", StudyGate::RecordRepeatWords, false, JobNames::RepeatAppWords, false},
        {"repeat, unlimited", StudyGate::RecordRepeatWords, true, JobNames::RepeatAppWords, true},
        {"learn, five-heart mode", StudyGate::RecordLearnWords, false, JobNames::LearnAppWords, false},
        {"earn a heart is always unlimited", StudyGate::RecordEarnOneHeart, false, JobNames::EarnFreeHeart, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a job that differs in name, id and mode, so each field checked below must
        // have been written by record().
        StudyJob::CreateNewJob(JobNames::DailyExercise, !c.jobUnlimited, 3);
        Player::profile.gameSettings.isUnlimitedMode = c.unlimitedMode;
        c.record();
        EXPECT_EQ(StudyJob::name, c.job);
        EXPECT_EQ(StudyJob::id, -1);
        EXPECT_EQ(StudyJob::unlimitedMode, c.jobUnlimited);
    }
}

TEST_F(StudyGateTest, DailyCardRecordsItsJobBeforeTheGateStops)
{
    Player::profile.gameSettings.hearts = 0;
    StudyGate::RecordDailyExercise(2);
    EXPECT_EQ(StudyGate::Decide(), GateDecision::NoHeartSlider);
    EXPECT_EQ(StudyJob::name, JobNames::DailyExercise);
    EXPECT_EQ(StudyJob::id, 2);
    EXPECT_FALSE(StudyJob::unlimitedMode);
}

} // namespace
