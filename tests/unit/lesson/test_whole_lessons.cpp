/*
 * Plays complete lessons against one prepared learner, from PrepareLesson to the last card, and
 * checks the words chosen, the cards shown, the hearts spent and the final bookkeeping. The
 * fixture's numbers are tuned so that each study job draws from a different, known pool of words.
 * Job, profile, exercises and the lesson's word list are global, so SetUpLearner has to run again
 * before each table case, followed by StudyJob::CreateNewJob and only then by PrepareLesson.
 * Further tests cover the interval unlock, fixing mistakes, repeating a lesson and lessons without
 * words.
 */
#include "LessonTest.h"

#include <set>

// Every study job through a whole lesson, answering right, wrong and skipping in turn.
class WholeLessonTest : public LessonTest {
protected:
    void SetUp() override
    {
        LessonTest::SetUp();
        // Must be known before SetUpLearner runs, which links a user dictionary to this id.
        appDictionaryId = AppDictionaries::list()[5].id;
        AppDictionaries::list()[5].wordIds = {2, 5, 6, 8};
        Vocabulary::ResetForTests();
        SetUpLearner();
    }

    // (id, n, r, d): 3, 4, 6 and 9 are new, 10 removed; 5 and 6 have no picture.
    void SetUpLearner()
    {
        store.DeleteAll();
        Player::profile = Profile();
        GiveWords({{0, 0, 2, 0}, {1, 0, 9, 0}, {2, 0, -3, 0}, {3, 1, 0, 0}, {4, 1, 0, 0}, {5, 0, 8, 0},
                   {6, 1, 0, 0}, {7, 0, 0, 0}, {8, 0, 1, 0}, {9, 1, 0, 0}, {10, 0, 0, 1}, {11, 0, 4, 0}});
        // Limits the lessons drawn from a larger pool: repeating has seven candidates but asks
        // four. The lesson that earns a heart has five words regardless.
        Player::profile.gameSettings.exercise_size = 4;
        Player::profile.gameSettings.hearts = 3;
        Dictionary mine;
        mine.id = 2;
        mine.wordIds = {0, 1, 3, 9};
        Dictionary copied;
        copied.id = 4;
        copied.wordIds = {};
        copied.subjectDictionaryId = appDictionaryId;
        Player::profile.userDictionaries.list = {mine, copied};
        Player::profile.gameSettings.mistakes.list = {Mistake(1, 1), Mistake(2, 5), Mistake(8, 2), Mistake(99, 1)};
        Exercises& daily = Words::dailyExercises();
        daily.exerciseList.assign(3, Exercise());
        daily.exerciseList[0].exerciseType = ExerciseTitles::TypeNewWords;
        daily.exerciseList[0].wordList = {Word(3, 1), Word(4, 1), Word(6, 1)};
        daily.exerciseList[1].exerciseType = ExerciseTitles::TypeIntervalWords;
        daily.exerciseList[1].wordList = daily.exerciseList[0].wordList;
        daily.exerciseList[2].wordList = {Word(0), Word(1), Word(2), Word(7)};
        // The list outlives a session, so words of the previous lesson would otherwise still be in
        // it.
        Words::exerciseWordList.clear();
        // Saved last, so that store and memory start out equal.
        Player::SaveProfileDataOnLocal();
    }


    // Points into the live profile, so the result is stale once userWords.list is replaced. An
    // unknown id gives nullptr.
    static const LessonWord* LearnerWord(int id)
    {
        for (const LessonWord& w : Player::profile.userWords.list)
            if (w.i == id)
                return &w;
        return nullptr;
    }

    int appDictionaryId = 0;
};

TEST_F(WholeLessonTest, EveryStudyJobRunsToItsEnd)
{
    // The words that are neither new nor removed: 3, 4, 6 and 9 are still to be learned, and 10 is
    // deleted.
    const std::set<int> repeatPool = {0, 1, 2, 5, 7, 8, 11};
    struct Case {
        const char* name;
        QString job;
        // -2 stands for the built-in dictionary, whose id is put in when the job is created.
        int id;
        bool limited;
        std::set<int> pool; // the lesson's words come from here
        size_t words;
        CardStep end;
    } cases[] = {
        {"daily new words", JobNames::DailyExercise, 0, false, {3, 4, 6}, 3, CardStep::LessonCompleted},
        {"daily popular words", JobNames::DailyExercise, 2, false, {0, 1, 2, 7}, 4, CardStep::LessonCompleted},
        {"repeat words", JobNames::RepeatAppWords, -1, false, repeatPool, 4, CardStep::LessonCompleted},
        {"learn words", JobNames::LearnAppWords, -1, false, {3, 4, 6, 9}, 4, CardStep::LessonCompleted},
        {"earn a heart", JobNames::EarnFreeHeart, -1, false, repeatPool, 5, CardStep::GaveHeartForExercise},
        {"repeat a dictionary of mine", JobNames::RepeatUserDictionary, 2, false, {0, 1}, 2, CardStep::LessonCompleted},
        {"learn a dictionary of mine", JobNames::LearnUserDictionary, 2, false, {3, 9}, 2, CardStep::LessonCompleted},
        {"repeat a built-in dictionary", JobNames::RepeatAppDictionary, -2, false, {2, 5, 8}, 3,
         CardStep::LessonCompleted},
        {"learn a built-in dictionary", JobNames::LearnAppDictionary, -2, false, {6}, 1, CardStep::LessonCompleted},
        {"fix mistakes", JobNames::FixMistakesLesson, -1, false, {1, 2, 8}, 3, CardStep::LessonCompleted},
        {"an unknown job repeats words", QStringLiteral("start_something"), -1, false, repeatPool, 4,
         CardStep::LessonCompleted},
        {"repeat words with five hearts", JobNames::RepeatAppWords, -1, true, repeatPool, 4, CardStep::LessonCompleted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpLearner();
        // Copied before PrepareLesson, which already changes the learner's words; it is needed
        // later to count the new words and to show that earning a heart changes none.
        const std::vector<LessonWord> before = Player::profile.userWords.list;
        Player::profile.gameSettings.isUnlimitedMode = !c.limited;
        const bool earnHeart = c.job == JobNames::EarnFreeHeart;
        // The heart lesson is unlimited by itself; the other jobs follow the case, in step with
        // the profile's flag set above.
        StudyJob::CreateNewJob(c.job, earnHeart || !c.limited, c.id == -2 ? appDictionaryId : c.id);
        LessonSession s(draws.Source(), [this] { return now; });
        QStringList events;
        s.logEvent = [&](const QString& e) { events << e; };
        ASSERT_EQ(s.PrepareLesson(), LessonStart::Ready);
        const std::vector<LessonWord> lessonWords = Words::exerciseWordList;
        EXPECT_EQ(lessonWords.size(), c.words);
        const std::set<int> ids = IdSet(lessonWords);
        // As many distinct ids as words means no word was chosen twice.
        EXPECT_EQ(ids.size(), c.words);
        // std::includes needs both ranges sorted, which std::set provides.
        EXPECT_TRUE(std::includes(c.pool.begin(), c.pool.end(), ids.begin(), ids.end()));
        // Each word is asked three times, so four words make 12 questions.
        EXPECT_EQ(s.totalQuestions, 3 * static_cast<int>(c.words));
        EXPECT_EQ(s.lessonStartDayTime, "03/01/2024");

        const LessonRun run = PlayWholeLesson(s);
        EXPECT_EQ(run.end, c.end);
        EXPECT_TRUE(s.IsLessonOver());
        EXPECT_GT(run.wrong, 0);
        EXPECT_GT(run.skipped, 0);
        int newWords = 0; // as the learner's words had them (the first preload already cleared one)
        for (const LessonWord& w : before)
            newWords += ids.count(w.i) && w.n == 1 ? 1 : 0;
        // A card is shown for each word of the lesson that was new: three for the daily new words,
        // none when repeating.
        EXPECT_EQ(run.cards, newWords);
        for (int mode : run.modes)
            EXPECT_TRUE(mode >= 0 && mode <= 5) << mode;
        const int hearts = Player::profile.gameSettings.hearts;
        EXPECT_GE(hearts, 0);
        // The learner starts with 3 hearts, and a skip costs one just like a wrong answer, so the
        // third of either kind calls for a refill. An unlimited lesson never needs one.
        EXPECT_EQ(run.refills > 0, c.limited && run.wrong + run.skipped >= 3);

        if (c.end == CardStep::GaveHeartForExercise) {
            // The 3 hearts from the setup plus the one earned; this lesson books no points or
            // crystals and logs no event.
            EXPECT_EQ(hearts, 4);
            EXPECT_EQ(Player::profile.xp, 0);
            EXPECT_EQ(s.totalPoints, 0);
            EXPECT_EQ(Player::profile.gameSettings.crystals, 500);
            EXPECT_EQ(Player::profile.userWords.list, before); // no bookkeeping
            EXPECT_TRUE(events.isEmpty());
            continue;
        }
        EXPECT_EQ(events, QStringList{"exercise_completed"});
        EXPECT_GT(s.totalPoints, 0);
        EXPECT_EQ(Player::profile.xp, s.totalPoints);
        EXPECT_EQ(Player::profile.gameSettings.crystals, 505);
        EXPECT_EQ(Player::profile.totalRepeats, s.totalRepeats);
        // Skips count as mistakes, and the stored amount is limited to the correct answers. The
        // accuracy check below passes the unlimited sum, which comes to the same, as both give 0
        // once mistakes reach the answers.
        EXPECT_EQ(s.mistakeAmount, std::min(run.wrong + run.skipped, s.correctAnswers));
        EXPECT_EQ(s.accuracyRate, LessonEnd::AccuracyRate(s.correctAnswers, run.wrong + run.skipped));
        if (!c.limited) {
            EXPECT_EQ(hearts, 3);
        }
        // The lesson's ratings and new flags reach the learner's words.
        for (const LessonWord& w : Words::exerciseWordList) {
            ASSERT_NE(LearnerWord(w.i), nullptr);
            // Compares the whole word, so a flag or rating that wasn't carried over fails here.
            EXPECT_EQ(*LearnerWord(w.i), w);
            EXPECT_EQ(w.n, 0);
        }
        EXPECT_EQ(Player::GetProfileDataFromLocal(), Player::profile);
    }
}

TEST_F(WholeLessonTest, DailyNewWordsUnlockTheIntervalTest)
{
    StudyJob::CreateNewJob(JobNames::DailyExercise, true, 0);
    LessonSession s(draws.Source(), [this] { return now; });
    ASSERT_EQ(s.PrepareLesson(), LessonStart::Ready);
    EXPECT_EQ(PlayWholeLesson(s).end, CardStep::LessonCompleted);
    EXPECT_TRUE(Words::dailyExercises().exerciseList[0].isFinished);
    EXPECT_EQ(Words::dailyExercises().exerciseList[0].accuracyRate, s.accuracyRate);
    EXPECT_EQ(Player::GetIntervalExerciseAccessTime(), "03/01/2024 11:00:00");
    // The profile's rows run up to the current day, so the last one is today's.
    EXPECT_EQ(Player::profile.userStats.goalStats.back().taskDone, 1);
}

// In other lessons the ratings reach the learner's words at the end; here a single answer must
// show up in the profile right away.
TEST_F(WholeLessonTest, FixMistakesLessonWorksOnTheLearnersOwnWords)
{
    StudyJob::CreateNewJob(JobNames::FixMistakesLesson, true, -1);
    LessonSession s(draws.Source(), [this] { return now; });
    ASSERT_EQ(s.PrepareLesson(), LessonStart::Ready);
    auto q = s.PlayNewQuestion();
    s.AnimationInFinished(*q);
    ASSERT_TRUE(q->SetAsCorrectAnswer(s));
    const int id = q->lessonWord->i;
    EXPECT_EQ(LearnerWord(id)->r, q->lessonWord->r); // at once, before the lesson's end
    const auto& list = Player::profile.gameSettings.mistakes.list;
    const bool recorded = std::any_of(list.begin(), list.end(), [id](const Mistake& m) { return m.wordId == id; });
    // A right answer to a choice question removes the word from the recorded mistakes; after any
    // other kind of question it stays.
    EXPECT_EQ(recorded, !q->IsChoice());
}

TEST_F(WholeLessonTest, RepeatExerciseAsksTheSameWordsAgain)
{
    StudyJob::CreateNewJob(JobNames::RepeatAppWords, true, -1);
    LessonSession first(draws.Source(), [this] { return now; });
    ASSERT_EQ(first.PrepareLesson(), LessonStart::Ready);
    ASSERT_EQ(PlayWholeLesson(first).end, CardStep::LessonCompleted);
    // Copied after the first lesson, so it carries the ratings earned there.
    const std::vector<LessonWord> left = Words::exerciseWordList;

    Words::RepeatExercise();
    EXPECT_EQ(StudyJob::name, JobNames::RepeatExercise);
    LessonSession again(draws.Source(), [this] { return now; });
    ASSERT_EQ(again.PrepareLesson(), LessonStart::Ready);
    // The order counts as well as the content: the repeat takes over the list as it stands and
    // draws no new words.
    EXPECT_EQ(Words::exerciseWordList, left); // ratings included
    EXPECT_EQ(PlayWholeLesson(again).end, CardStep::LessonCompleted);
    // Both runs are booked: 500 + 5 + 5.
    EXPECT_EQ(Player::profile.gameSettings.crystals, 510);
}

TEST_F(WholeLessonTest, AnEmptyWordListEndsWithTheAllDoneOutcome)
{
    struct Case {
        const char* name;
        QString job;
    } cases[] = {{"no new word left", JobNames::LearnAppWords}, {"no mistake left", JobNames::FixMistakesLesson},
                 {"an empty dictionary", JobNames::RepeatUserDictionary}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpLearner();
        // Without new words there is nothing to learn; clearing the mistakes below does the same
        // for the second case.
        for (LessonWord& w : Player::profile.userWords.list)
            w.n = 0;
        Player::profile.gameSettings.mistakes.list.clear();
        // Id 4 is the dictionary without words. It matters only to the third case, as the other
        // two jobs don't study a dictionary.
        StudyJob::CreateNewJob(c.job, true, 4);
        LessonSession s(draws.Source(), [this] { return now; });
        EXPECT_EQ(s.PrepareLesson(), LessonStart::AllDone);
        EXPECT_TRUE(s.lessonIsOver);
        // Asking for a question after an all-done start must give nullptr instead of drawing from
        // an empty list.
        EXPECT_EQ(s.PlayNewQuestion(), nullptr);
        EXPECT_EQ(Player::profile.gameSettings.crystals, 500); // nothing booked
    }
}
