/*
 * Covers what surrounds a lesson: the accuracy bar and routing on the lesson-over screen, the
 * free-refill flag, the mistake summary and the hearts display. The tests call the screen logic
 * directly and read the result from the static StudyJob fields, the global profile and the store.
 * Each test therefore sets the job or profile state it depends on before the call.
 */
#include "LessonOver.h"
#include "LessonTest.h"
#include "MistakeSummary.h"

class LessonScreensTest : public LessonTest {};

TEST_F(LessonScreensTest, AccuracyBarSegments)
{
    // One segment lights per full five percent, rounded down: 86 gives 17 and 99 gives 19, so the
    // last of the 20 needs a full 100.
    const std::pair<int, int> cases[] = {{0, 0}, {4, 0}, {5, 1}, {50, 10}, {86, 17}, {99, 19}, {100, 20}};
    for (const auto& [percent, lit] : cases)
        EXPECT_EQ(LessonOver::LitSegments(percent), lit) << percent;
}

TEST_F(LessonScreensTest, LessonOverRouting)
{
    Exercises& daily = Words::dailyExercises();
    daily.exerciseList.assign(2, Exercise());
    // With exercise 0 finished, the "Lesson" row expects to move on to exercise 1, whereas
    // repeating a daily exercise stays on 0.
    daily.exerciseList[0].isFinished = true;
    struct Case {
        const char* scene;
        QString jobBefore;
        int idBefore;
        LessonOverRoute route;
        QString job;
        int id;
        bool unlimited;
    } cases[] = {
        {"Lesson", JobNames::DailyExercise, 0, LessonOverRoute::Countdown, JobNames::DailyExercise, 1, false},
        {"RepeatExercise", JobNames::DailyExercise, 0, LessonOverRoute::Countdown, JobNames::DailyExercise, 0, false},
        {"RepeatExercise", JobNames::LearnAppWords, -1, LessonOverRoute::Countdown, JobNames::RepeatExercise, -1,
         false},
        {"FreeHeartExercise", JobNames::DailyExercise, 0, LessonOverRoute::Countdown, JobNames::EarnFreeHeart, -1,
         true},
        {"game", JobNames::LearnAppWords, -1, LessonOverRoute::Game, JobNames::LearnAppWords, -1, true},
    };
    Player::profile.gameSettings.isUnlimitedMode = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Every job starts out unlimited while the profile's flag is off, so a false afterwards
        // proves that the route set the mode anew. The "game" row keeps its true because that
        // route leaves the job alone.
        StudyJob::CreateNewJob(c.jobBefore, true, c.idBefore);
        EXPECT_EQ(LessonOver::ContinueWithSceneNoAdv(c.scene), c.route);
        EXPECT_EQ(StudyJob::name, c.job);
        EXPECT_EQ(StudyJob::id, c.id);
        EXPECT_EQ(StudyJob::unlimitedMode, c.unlimited);
    }
}

TEST_F(LessonScreensTest, FreeRefillFlagReachesTheProfileOnce)
{
    LessonOver::KeepFreeRefillUsed(false);
    EXPECT_FALSE(Player::profile.gameSettings.isFreeRefillUsed);
    // Passing false must not even write the profile; only true causes a save.
    EXPECT_FALSE(store.HasKey(PrefKeys::Profile));
    LessonOver::KeepFreeRefillUsed(true);
    EXPECT_TRUE(Player::GetProfileDataFromLocal().gameSettings.isFreeRefillUsed);
}

TEST_F(LessonScreensTest, MistakeCountsAndTheFixMistakesStart)
{
    // With no mistakes recorded the start is refused and no job is created.
    EXPECT_FALSE(MistakeSummary::StartFixMistakesLesson());
    EXPECT_EQ(StudyJob::name, "");
    Player::profile.gameSettings.mistakes.list = {Mistake(0, 1), Mistake(1, 5), Mistake(2, 1), Mistake(3, 3)};
    const MistakeCounts counts = MistakeSummary::DrawMistakeTypes();
    EXPECT_EQ(counts.translation, 2);
    EXPECT_EQ(counts.audio, 0);
    EXPECT_EQ(counts.photo, 1);
    // Four mistakes are recorded, but one has a type that belongs to none of the three counts, so
    // the total is 2 + 0 + 1.
    EXPECT_EQ(counts.total(), 3);
    EXPECT_TRUE(MistakeSummary::StartFixMistakesLesson());
    EXPECT_EQ(StudyJob::name, JobNames::FixMistakesLesson);
    EXPECT_TRUE(StudyJob::unlimitedMode);
    EXPECT_EQ(StudyJob::id, -1);
}

TEST_F(LessonScreensTest, BarHeartsAndTheSwitchToUnlimited)
{
    Player::profile.gameSettings.isUnlimitedMode = false;
    Player::profile.gameSettings.hearts = 2;
    StudyJob::CreateNewJob(JobNames::RepeatAppWords, false, -1);
    LessonSession& s = Lesson({Word(0)});
    EXPECT_EQ(s.HeartsText(), "2");
    EXPECT_FALSE(s.UsesShortPanel());
    s.EnableUnlimitedMode();
    EXPECT_EQ(s.HeartsText(), QString::fromUtf8("∞"));
    EXPECT_TRUE(Player::GetProfileDataFromLocal().gameSettings.isUnlimitedMode);
    LessonWord w = Word(0);
    s.AnswerIsWrong(w);
    // The job was created with limited hearts, so an unchanged 2 shows that the switch takes
    // effect in the running lesson too.
    EXPECT_EQ(Player::profile.gameSettings.hearts, 2);

    StudyJob::CreateNewJob(JobNames::EarnFreeHeart, true, -1);
    EXPECT_TRUE(Lesson({Word(0)}).UsesShortPanel());
}
