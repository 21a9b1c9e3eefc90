/*
 * Checks how the next lesson is chosen and how its words are gathered. The Words methods that pick
 * a lesson write the static StudyJob (name, id, unlimitedMode); PrepareStudyJobWords takes no
 * arguments, reads that job and fills Words::exerciseWordList, so the job has to exist first.
 * UpdateExerciseList then changes an entry of that list. Daily and random lessons work on copies
 * of the learner's records, while the mistakes lesson writes through to Player::profile at once.
 * The remaining tests cover the methods that edit the learner's words and dictionaries directly.
 */
#include "CoreTest.h"

#include "Hearts.h"

class StudyJobsTest : public CoreTest {
protected:
    // The default single word only fills the list: the choice of the next exercise is tested
    // through type and finished state. Other tests pass ids to check which words are taken.
    static Exercise Ex(const QString& type, bool finished, std::vector<int> ids = {0})
    {
        Exercise e;
        e.exerciseType = type;
        e.isFinished = finished;
        for (int id : ids)
            e.wordList.push_back(LessonWord(id));
        return e;
    }
    // Random builders shuffle their result, so tests compare sorted ids unless the order itself is
    // part of the rule.
    static std::vector<int> Sorted(std::vector<int> v)
    {
        std::sort(v.begin(), v.end());
        return v;
    }
};

TEST_F(StudyJobsTest, NextDailyExercise)
{
    Player::profile.gameSettings.isUnlimitedMode = false;
    // The first unfinished exercise wins and id is its index in the list. An interval_words entry
    // is passed over until its unlock time: with the clock at 10:00:00, 09:59:00 and 10:00:00 are
    // open and 10:00:01 is not. An empty or unreadable unlock time keeps it locked. When nothing
    // is left the job becomes start_repeat_app_words with id -1.
    struct Case {
        const char* name;
        std::vector<Exercise> list;
        QString unlock;
        QString job;
        int id;
    } cases[] = {
        {"interval locked", {Ex("new_words", true), Ex("interval_words", false), Ex("", false)}, "",
         "start_daily_exercise", 2},
        {"interval open a minute ago", {Ex("new_words", true), Ex("interval_words", false), Ex("", false)},
         "03/01/2024 09:59:00", "start_daily_exercise", 1},
        {"interval opens at now", {Ex("interval_words", false), Ex("", false)}, "03/01/2024 10:00:00",
         "start_daily_exercise", 0},
        {"interval opens later", {Ex("interval_words", false), Ex("", false)}, "03/01/2024 10:00:01",
         "start_daily_exercise", 1},
        {"unlock time unreadable", {Ex("interval_words", false)}, "soon", "start_repeat_app_words", -1},
        {"all finished", {Ex("new_words", true), Ex("", true)}, "", "start_repeat_app_words", -1},
        {"none scheduled", {}, "", "start_repeat_app_words", -1},
    };
    for (auto& c : cases) {
        Words::dailyExercises().exerciseList = c.list;
        Player::SaveIntervalExerciseAccessTime(c.unlock);
        // Starts from values no case expects (an empty name, true and 99), so a field that
        // SetRandomExerciseId failed to set would show.
        StudyJob::CreateNewJob("", true, 99);
        Words::SetRandomExerciseId();
        EXPECT_EQ(StudyJob::name, c.job) << c.name;
        EXPECT_EQ(StudyJob::id, c.id) << c.name;
        EXPECT_FALSE(StudyJob::unlimitedMode) << c.name;
    }
}

TEST_F(StudyJobsTest, RepeatAndSpecialJobs)
{
    StudyJob::CreateNewJob("start_daily_exercise", false, 2);
    // A daily exercise is repeated as itself and keeps its id 2. The learn job further down turns
    // into start_repeat_exercise with id -1, which reuses the words already prepared.
    Words::RepeatExercise();
    EXPECT_EQ(StudyJob::name, "start_daily_exercise");
    EXPECT_EQ(StudyJob::id, 2);
    EXPECT_TRUE(StudyJob::unlimitedMode);

    StudyJob::CreateNewJob("start_learn_app_words", true, -1);
    Words::RepeatExercise();
    EXPECT_EQ(StudyJob::name, "start_repeat_exercise");
    EXPECT_EQ(StudyJob::id, -1);

    // With the learner's own setting off, the true flags below must come from the two jobs
    // themselves and not from the profile.
    Player::profile.gameSettings.isUnlimitedMode = false;
    Words::SetFreeHeartExercise();
    EXPECT_EQ(StudyJob::name, "start_earn_free_heart");
    EXPECT_TRUE(StudyJob::unlimitedMode);
    Words::StartFixMistakesLesson();
    EXPECT_EQ(StudyJob::name, "start_fix_mistakes_lesson");
    EXPECT_TRUE(StudyJob::unlimitedMode);
    EXPECT_EQ(StudyJob::id, -1);
}

TEST_F(StudyJobsTest, WordListOfEveryJob)
{
    // Learner words (id, n, r, d): old 1, 2, 3; new 4, 5; removed old 6, removed new 7.
    GiveWords({{1, 0, 2, 0}, {2, 0, -1, 0}, {3, 0, 8, 0}, {4, 1, 0, 0}, {5, 1, 0, 0}, {6, 0, 0, 1}, {7, 1, 0, 1}});
    // Dictionary 4 mixes new word 5, old words 3 and 2, removed word 6 and id 99, which the
    // learner doesn't own. Repeating keeps 2 and 3, learning keeps 5; removed and unowned ids drop
    // out of both.
    Player::profile.userDictionaries.list = {Dictionary{{5, 3, 6, 99, 2}, "mine", 4, -1}};
    Words::dailyExercises().exerciseList = {Ex("", false, {3, 6, 99, 1})};
    // A reference into the shared table, so the assignment below replaces that dictionary's words
    // for the lookup by id 2. Of 1, 4, 7 and 2, repeating leaves 1 and 2 and learning leaves 4.
    auto& built = AppDictionaries::list()[1]; // id 2
    built.wordIds = {1, 4, 7, 2};
    // A daily exercise keeps its own order, so {3, 6, 99, 1} becomes {3, 1}. An index past the
    // list (5) or an unknown user dictionary (9) gives no words, whereas a negative daily id, an
    // empty job name and an unknown one fall back to a random repeat of the old words.
    struct Case {
        QString job;
        int id;
        std::vector<int> ids; // sorted unless the list keeps its order
        bool ordered;
    } cases[] = {
        {"start_daily_exercise", 0, {3, 1}, true},
        {"start_daily_exercise", 5, {}, true},
        {"start_daily_exercise", -1, {1, 2, 3}, false}, // negative id: random repeat
        {"start_repeat_app_words", -1, {1, 2, 3}, false},
        {"start_learn_app_words", -1, {4, 5}, false},
        {"start_earn_free_heart", -1, {1, 2, 3}, false},
        {"start_repeat_user_dictionary", 4, {2, 3}, false},
        {"start_learn_user_dictionary", 4, {5}, false},
        {"start_repeat_user_dictionary", 9, {}, false},
        {"start_repeat_app_dictionary", 2, {1, 2}, false},
        {"start_learn_app_dictionary", 2, {4}, false},
        {"start_learn_app_dictionary", 16, {}, false},
        {"", 0, {1, 2, 3}, false},
        {"unknown", 0, {1, 2, 3}, false},
    };
    for (auto& c : cases) {
        StudyJob::CreateNewJob(c.job, true, c.id);
        Words::PrepareStudyJobWords();
        auto got = Ids(Words::exerciseWordList);
        if (!c.ordered)
            got = Sorted(got);
        EXPECT_EQ(got, c.ids) << c.job << " " << c.id;
    }
}

TEST_F(StudyJobsTest, RepeatExerciseKeepsThePreviousList)
{
    GiveWords({{1, 0, 2, 0}, {2, 0, -1, 0}});
    // The learner doesn't own word 9, so finding it after the call proves that the previous list
    // was left alone. Once that list is empty, the same job falls back to a random repeat of words
    // 1 and 2.
    Words::exerciseWordList = {LessonWord(9)};
    StudyJob::CreateNewJob("start_repeat_exercise", true, -1);
    Words::PrepareStudyJobWords();
    EXPECT_EQ(Ids(Words::exerciseWordList), std::vector<int>{9});
    Words::exerciseWordList.clear();
    Words::PrepareStudyJobWords();
    EXPECT_EQ(Sorted(Ids(Words::exerciseWordList)), (std::vector<int>{1, 2}));
}

TEST_F(StudyJobsTest, EarnAHeartTakesFiveWords)
{
    for (int k = 0; k < 8; ++k)
        GiveWords({{k, 1, 0, 0}});
    StudyJob::CreateNewJob("start_earn_free_heart", true, -1);
    Words::PrepareStudyJobWords();
    EXPECT_EQ(Words::exerciseWordList.size(), 5u); // all new: five new words
    // Ids equal positions here, so this makes word 6 the only old one. The next list holds just
    // that word: new words are a substitute when there are no old ones and don't fill the list up
    // to five.
    Player::profile.userWords.list[6].n = 0;
    Words::PrepareStudyJobWords();
    EXPECT_EQ(Ids(Words::exerciseWordList), std::vector<int>{6}); // some old word: old words only
}

TEST_F(StudyJobsTest, RandomBuildersCapAndShuffle)
{
    Player::profile.gameSettings.exercise_size = 10;
    GiveWords({{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}});
    // An argument of 0 leaves the limit to exercise_size: ten allows all four words, two cuts them
    // to two. The argument 3 cuts the list to three. With fewer words than the limit the list is
    // simply shorter.
    Words::PrepareRandomRepeatWords(0);
    EXPECT_EQ(Sorted(Ids(Words::exerciseWordList)), (std::vector<int>{1, 2, 3, 4}));
    Words::PrepareRandomRepeatWords(3);
    EXPECT_EQ(Words::exerciseWordList.size(), 3u);
    Player::profile.gameSettings.exercise_size = 2;
    Words::PrepareRandomRepeatWords(0);
    EXPECT_EQ(Words::exerciseWordList.size(), 2u);
    // All four words are old, so the builder for new words ends with an empty list and doesn't
    // leave the earlier one in place.
    Words::PrepareRandomNewWords(0);
    EXPECT_TRUE(Words::exerciseWordList.empty());

    Player::profile.gameSettings.exercise_size = 40;
    Player::profile.userWords.list.clear();
    for (int k = 0; k < 40; ++k)
        GiveWords({{k, 1, 0, 0}});
    Words::PrepareRandomNewWords(0);
    // The words were added in ascending order, so an unshuffled list would equal its sorted form.
    // With 40 words a shuffle gives that order with a chance of 1 in 40!, so the test won't fail
    // by luck.
    EXPECT_NE(Ids(Words::exerciseWordList), Sorted(Ids(Words::exerciseWordList)));
}

TEST_F(StudyJobsTest, DailyExerciseTakesTheLearnersCurrentRecords)
{
    GiveWords({{3, 0, 5, 0}});
    Words::dailyExercises().exerciseList = {Ex("", false, {3})};
    Words::dailyExercises().exerciseList[0].wordList[0].r = -9; // stale copy
    StudyJob::CreateNewJob("start_daily_exercise", true, 0);
    // The exercise supplies only the ids; the records come from the learner's words. Word 3
    // therefore arrives with r 5, not the -9 held in the exercise.
    Words::PrepareDailyExercise();
    ASSERT_EQ(Words::exerciseWordList.size(), 1u);
    EXPECT_EQ(Words::exerciseWordList[0].r, 5);
    Words::exerciseWordList[0].r = 6; // a copy: the learner's record is unchanged
    EXPECT_EQ(Player::profile.userWords.list[0].r, 5);
}

TEST_F(StudyJobsTest, FixMistakesListActsOnTheLearnersRecords)
{
    Player::profile.gameSettings.exercise_size = 3;
    GiveWords({{1, 0, 0, 0}, {2, 0, 0, 1}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}});
    // The size limit of 3 counts words taken, not entries read: 4 is taken, 9 is unowned and uses
    // no place, 2 and 1 follow, and 5 is cut off. Word 2 is marked removed and still comes along,
    // unlike in the other lessons.
    Player::profile.gameSettings.mistakes.list = {{4, 1}, {9, 2}, {2, 5}, {1, 1}, {5, 1}};
    Words::PrepareFixMistakeLessonWords();
    EXPECT_EQ(Ids(Words::exerciseWordList), (std::vector<int>{4, 2, 1})); // order kept, 9 skipped, removed kept
    LessonWord w = Words::exerciseWordList[0];
    w.r -= 2;
    Words::UpdateExerciseList(w);
    EXPECT_EQ(Player::profile.userWords.list[3].r, -2); // at once, without the lesson end

    Words::PrepareRandomRepeatWords(0); // other lessons work on copies again
    LessonWord x = Words::exerciseWordList[0];
    // The shuffle may put any of the four words that aren't removed first, so their r values are
    // summed. Adding 10 to the copy would show in the sum whichever word it was; word 2, at index
    // 1, is removed and can't be drawn.
    const int before = Player::profile.userWords.list[0].r + Player::profile.userWords.list[2].r
        + Player::profile.userWords.list[3].r + Player::profile.userWords.list[4].r;
    x.r += 10;
    Words::UpdateExerciseList(x);
    const int after = Player::profile.userWords.list[0].r + Player::profile.userWords.list[2].r
        + Player::profile.userWords.list[3].r + Player::profile.userWords.list[4].r;
    EXPECT_EQ(before, after);
}

TEST_F(StudyJobsTest, Upkeep)
{
    // Id 1 appears twice on purpose. UpdateProfileWordList below changes only the first match, so
    // the later record keeps its r of 9.
    GiveWords({{1, 1, 0, 0}, {2, 0, 3, 0}, {1, 0, 9, 0}});
    Words::exerciseWordList = {LessonWord(2), LessonWord(1), LessonWord(2)};
    LessonWord w(2);
    w.r = 4;
    Words::UpdateExerciseList(w);
    EXPECT_EQ(Words::exerciseWordList[0].r, 4);
    EXPECT_EQ(Words::exerciseWordList[2].r, 0); // first entry only
    Words::UpdateExerciseList(LessonWord(77));  // none: nothing
    EXPECT_EQ(Words::exerciseWordList.size(), 3u);

    LessonWord a(1);
    a.r = 5;
    a.n = 0;
    Words::UpdateProfileWordList({a});
    EXPECT_EQ(Player::profile.userWords.list[0], a);
    EXPECT_EQ(Player::profile.userWords.list[2].r, 9);

    LessonWord removed(2);
    removed.d = 1;
    Words::DisableWordLocally(removed);
    EXPECT_EQ(Player::profile.userWords.list[1].d, 1);
    EXPECT_TRUE(store.HasKey("profile")); // saved
    // Emptying the store removes the profile saved by the first call, so the key found afterwards
    // must come from the second.
    store.DeleteAll();
    Words::DisableWordLocally(LessonWord(55));
    EXPECT_TRUE(store.HasKey("profile")); // saved even when nothing matched

    EXPECT_EQ(Words::CopyLessonWord(a), a);
}

TEST_F(StudyJobsTest, AddNewVocabularyWordAndOldWords)
{
    EXPECT_FALSE(Words::AppHasOldWords());
    VocabularyWord v;
    v.i = 8;
    EXPECT_TRUE(Words::AddNewVocabularyWord(v));
    EXPECT_EQ(Player::profile.userWords.list.back(), LessonWord(8));
    // A freshly added word is new, so it doesn't make AppHasOldWords true. It counts as old once n
    // is 0.
    EXPECT_FALSE(Words::AppHasOldWords());
    Player::profile.userWords.list.back() = LessonWord{8};
    Player::profile.userWords.list.back().d = 1;
    Player::profile.userWords.list.back().r = -3;
    Player::profile.userWords.list.back().n = 0;
    EXPECT_TRUE(Words::AppHasOldWords()); // removed words count
    // False means that the word was already owned. The removed record comes back with d cleared
    // while r stays -3 and n stays 0, so adding a word again keeps its progress and creates no
    // duplicate.
    EXPECT_FALSE(Words::AddNewVocabularyWord(v));
    ASSERT_EQ(Player::profile.userWords.list.size(), 1u);
    EXPECT_EQ(Player::profile.userWords.list[0].d, 0);
    EXPECT_EQ(Player::profile.userWords.list[0].r, -3);
    EXPECT_EQ(Player::profile.userWords.list[0].n, 0);
    // Nothing was written to the store; a caller that wants the word to last has to save the
    // profile itself.
    EXPECT_FALSE(store.HasKey("profile")); // no save
}

TEST_F(StudyJobsTest, LearnerDictionaryList)
{
    auto& list = Player::profile.userDictionaries.list;
    EXPECT_EQ(Words::GetNewDictionaryId(), 0);
    // The new id is the lowest free one, not the highest plus one: 0, 1 and 3 give 2. Ids are
    // therefore used again after a deletion, as the last line shows, where 0 is free once more.
    list = {Dictionary{{}, "a", 0, -1}, Dictionary{{}, "b", 1, -1}, Dictionary{{}, "c", 3, -1}};
    EXPECT_EQ(Words::GetNewDictionaryId(), 2);
    Words::UpdateDictionaryInList(Dictionary{{5}, "B", 1, 44});
    EXPECT_EQ(list[1], (Dictionary{{5}, "B", 1, 44}));
    // An update with an id that isn't in the list appends the dictionary. Deleting an unknown id,
    // such as 42 below, changes nothing.
    Words::UpdateDictionaryInList(Dictionary{{}, "d", 2, -1});
    EXPECT_EQ(list.back().id, 2);
    EXPECT_EQ(Words::GetNewDictionaryId(), 4);
    Words::DeleteDictionaryInList(0);
    EXPECT_EQ(list.front().id, 1);
    Words::DeleteDictionaryInList(42);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(Words::GetNewDictionaryId(), 0);
}
