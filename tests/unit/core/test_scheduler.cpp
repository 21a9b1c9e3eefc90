/*
 * Checks how Words turns the global Player::profile into a download quota per level and a list of
 * daily lessons. Tests fill the profile and the store, call a Words function, then read the shared
 * quota map, Words::dailyExercises() or a local Exercises object that the builders append to.
 * ScheduleDailyExercises puts the new/interval pair first, then struggling words, a dictionary
 * lesson, and popular words as filler up to exercise_amount. Owned words are written as {id, n, r,
 * d}: n of 1 is a new word, negative r a struggling one, d of 1 a removed one. Because this state
 * is global, table tests reset what an earlier case left behind.
 */
#include "CoreTest.h"

#include <numeric>

// Fixture levels by id: A1 A1 A1 A2 A1 B1 A1 C2 A1 A2 A1 C1 B2 A1 A2 B1
class SchedulerTest : public CoreTest {
protected:
    // Builds the full five-key map, so a comparison also fails when a level is absent instead of
    // 0. There is no C2 key; C2 words are charged to C1.
    static std::map<QString, int> Quota(int a1, int a2, int b1, int b2, int c1)
    {
        return {{"A1", a1}, {"A2", a2}, {"B1", b1}, {"B2", b2}, {"C1", c1}};
    }
    // Reduces the scheduled lessons to their titles in order, so one comparison checks both the
    // number of lessons and their sequence.
    static std::vector<QString> Titles()
    {
        std::vector<QString> out;
        for (const auto& e : Words::dailyExercises().exerciseList)
            out.push_back(e.title);
        return out;
    }
    // Returns a reference, so assignments through it change the global profile that Words reads.
    LevelData& levels() { return Player::profile.gameSettings.levelData; }
};

// Shares are percentages of ten words a day, and fractions are dropped: 75 gives 7 and 5 gives 0.
// The daily total can therefore fall below ten, as 33/33/34 gives 3+3+3 = 9.
TEST_F(SchedulerTest, QuotaFromShares)
{
    struct Case {
        int a1, a2, b1, b2, c1, days;
        std::map<QString, int> quota;
    } cases[] = {
        {70, 20, 10, 0, 0, 1, Quota(7, 2, 1, 0, 0)},
        {70, 20, 10, 0, 0, 3, Quota(21, 6, 3, 0, 0)},
        {33, 33, 34, 0, 0, 1, Quota(3, 3, 3, 0, 0)},
        {33, 33, 34, 0, 0, 3, Quota(9, 9, 9, 0, 0)}, // days times the truncated daily share
        {0, 5, 20, 75, 0, 1, Quota(0, 0, 2, 7, 0)},
        {0, 0, 0, 0, 100, 2, Quota(0, 0, 0, 0, 20)},
    };
    for (const auto& c : cases) {
        levels().wordAmountA1 = c.a1;
        levels().wordAmountA2 = c.a2;
        levels().wordAmountB1 = c.b1;
        levels().wordAmountB2 = c.b2;
        levels().wordAmountC1 = c.c1;
        EXPECT_EQ(Words::GetNewWordDownloadList(c.days), c.quota) << c.a1 << "/" << c.days;
    }
    // The function returns a reference to the shared map, not a copy, so a later call changes what
    // an earlier caller still holds.
    EXPECT_EQ(&Words::GetNewWordDownloadList(1), &Words::newWordDownloadList);
}

// New words already owned are subtracted from the quota of their level, using the level table
// above the fixture. The starting point here is 7/2/1/0/0, and a level stops at 0 rather than
// going negative.
TEST_F(SchedulerTest, QuotaLessTheWordsStillNew)
{
    struct Case {
        const char* name;
        std::vector<std::array<int, 4>> words; // id, n, r, d
        std::map<QString, int> quota;
    } cases[] = {
        {"4 A1 and a C2 without C1 share", {{0, 1, 0, 0}, {1, 1, 0, 0}, {7, 1, 0, 0}, {2, 1, 0, 0}, {4, 1, 0, 0}},
         Quota(3, 2, 1, 0, 0)},
        {"words no longer new do not count", {{0, 0, 5, 0}, {3, 0, 1, 0}, {5, 1, 0, 0}}, Quota(7, 2, 0, 0, 0)},
        {"removed new words still count", {{3, 1, 0, 1}, {9, 1, 0, 0}, {14, 1, 0, 0}}, Quota(7, 0, 1, 0, 0)},
        {"word outside the table counts nowhere", {{500, 1, 0, 0}}, Quota(7, 2, 1, 0, 0)},
    };
    for (const auto& c : cases) {
        // Without this, the words of earlier cases would go on lowering the quota.
        Player::profile.userWords.list.clear();
        for (const auto& w : c.words)
            GiveWords({w});
        EXPECT_EQ(Words::GetNewWordDownloadList(1), c.quota) << c.name;
    }
    Player::profile.userWords.list.clear();
    // A share of 20 gives C1 two words a day, which ids 7 and 11 use up.
    levels().wordAmountC1 = 20;
    GiveWords({{7, 1, 0, 0}, {11, 1, 0, 0}, {11, 1, 0, 0}});
    EXPECT_EQ(Words::GetNewWordDownloadList(1)["C1"], 0); // C2 and C1 both count against C1
}

TEST_F(SchedulerTest, QuotaWithTwelveNewA1Words)
{
    // QTemporaryDir deletes its directory when destroyed, so it has to outlive the calls that read
    // the vocabulary from it.
    QTemporaryDir dir;
    QStringList lv;
    for (int k = 0; k < 12; ++k)
        lv << "A1";
    WriteVocabulary(dir.path(), lv);
    BuiltInResources::SetRoot(dir.path());
    for (int k = 0; k < 12; ++k)
        GiveWords({{k, 1, 0, 0}});
    // 7 - 12 would be -5; A1 stops at 0 and the surplus is not taken from A2 or B1.
    EXPECT_EQ(Words::GetNewWordDownloadList(1), Quota(0, 2, 1, 0, 0));
}

TEST_F(SchedulerTest, LevelPresets)
{
    struct Case {
        const char* level;
        int a1, a2, b1, b2, c1;
    } cases[] = {{"A1", 70, 20, 10, 0, 0}, {"A2", 10, 65, 20, 5, 0}, {"B1", 0, 15, 75, 10, 0}, {"B2", 0, 5, 20, 75, 0}};
    for (const auto& c : cases) {
        // Every field starts with a value that no preset uses, so a field SetLevel failed to write
        // would show up in the comparison. The trailing flag must go from true to false.
        levels() = LevelData{"X", 1, 1, 1, 1, 1, true};
        Words::SetLevel(c.level);
        EXPECT_EQ(levels(), (LevelData{c.level, c.a1, c.a2, c.b1, c.b2, c.c1, false})) << c.level;
    }
    levels() = LevelData{"B1", 1, 2, 3, 4, 5, true};
    // Names without a preset must leave the settings untouched, flag included. C1 and C2 are among
    // them, and matching is case sensitive, so "a1" is not A1.
    for (const char* other : {"C1", "C2", "", "a1"}) {
        Words::SetLevel(other);
        EXPECT_EQ(levels(), (LevelData{"B1", 1, 2, 3, 4, 5, true})) << other;
    }
}

TEST_F(SchedulerTest, PairDayThenSameDayReschedule)
{
    // Ids 2, 3 and 4 are new; 0 and 1 are owned but no longer new, so they can appear in the
    // popular lessons but not in the pair.
    GiveWords({{0, 0, 3, 0}, {1, 0, 1, 0}, {2, 1, 0, 0}, {3, 1, 0, 0}, {4, 1, 0, 0}});
    store.SetString("interval_exercise_access_time", "03/01/2024 09:00:00");
    Words::ScheduleDailyExercises();
    EXPECT_EQ(Titles(), (std::vector<QString>{"New words", "Interval test", "Popular words", "Popular words"}));
    const auto& list = Words::dailyExercises().exerciseList;
    EXPECT_EQ(Ids(list[0].wordList), (std::vector<int>{4, 3, 2})); // newest first
    EXPECT_EQ(Ids(list[1].wordList), (std::vector<int>{4, 3, 2}));
    EXPECT_EQ(list[0].exerciseType, "new_words");
    EXPECT_EQ(list[1].exerciseType, "interval_words");
    EXPECT_EQ(list[2].exerciseType, "");
    EXPECT_EQ(list[2].wordList.size(), 5u); // popular words include new ones
    // Building the pair clears the stored interval access time set above, so the new interval test
    // starts without the old one.
    EXPECT_EQ(Player::GetIntervalExerciseAccessTime(), "");
    // The time of use is stamped in the profile; this stamp is what keeps a second pair from being
    // built on the same day.
    EXPECT_EQ(Player::profile.gameSettings.newWords.lastUse, "03/01/2024 00:00:01");
    EXPECT_FALSE(store.HasKey("profile")); // the caller saves the profile
    // Unlike the profile, the lesson list is written to the store by the scheduler itself.
    EXPECT_EQ(Player::GetDailyExercises(), Words::dailyExercises());

    // Later on the same day the pair is left out and popular lessons fill all four places,
    // although the new words are still there. Three days later the pair comes back.
    SetNow(At(2024, 3, 1, 22, 0, 0));
    Words::ScheduleDailyExercises();
    EXPECT_EQ(Titles(), std::vector<QString>(4, "Popular words"));
    SetNow(At(2024, 3, 4, 0, 0, 1));
    Words::ScheduleDailyExercises();
    EXPECT_EQ(Titles()[0], "New words");
}

TEST_F(SchedulerTest, ExerciseOrderAndCounts)
{
    struct Case {
        const char* name;
        int amount;
        int size;
        std::vector<std::array<int, 4>> words;
        bool dictionary;
        std::vector<QString> titles;
    } cases[] = {
        {"nothing owned", 4, 10, {}, false, {}},
        {"all removed", 4, 10, {{0, 1, -2, 1}, {1, 0, 0, 1}}, true, {}},
        {"full set", 4, 10, {{0, 1, 0, 0}, {1, 0, -2, 0}, {2, 0, 0, 0}}, true,
         {"New words", "Interval test", "Struggling words", "Dictionary words"}},
        {"amount 5", 5, 10, {{0, 1, 0, 0}, {1, 0, -2, 0}, {2, 0, 0, 0}}, true,
         {"New words", "Interval test", "Struggling words", "Dictionary words", "Popular words"}},
        {"pair exceeds the amount", 1, 10, {{0, 1, -1, 0}}, true, {"New words", "Interval test"}},
        {"pair fills the amount", 2, 10, {{0, 1, -1, 0}}, true, {"New words", "Interval test"}},
        {"struggling then popular", 3, 10, {{1, 0, -2, 0}, {2, 0, 0, 0}}, false,
         {"Struggling words", "Popular words", "Popular words"}},
        {"removed struggling word", 2, 10, {{1, 0, -2, 1}, {2, 0, 0, 0}}, false, {"Popular words", "Popular words"}},
    };
    for (auto& c : cases) {
        // A fresh profile also drops the last-use stamp; with the stamp of the previous case the
        // pair would be withheld.
        Player::profile = Profile();
        Player::profile.gameSettings.exercise_amount = c.amount;
        Player::profile.gameSettings.exercise_size = c.size;
        for (const auto& w : c.words)
            GiveWords({w});
        if (c.dictionary)
            Player::profile.userDictionaries.list.push_back(Dictionary{{0, 1, 2}, "d", 0, -1});
        Words::ScheduleDailyExercises();
        EXPECT_EQ(Titles(), c.titles) << c.name;
    }
}

TEST_F(SchedulerTest, Breadcrumbs)
{
    GiveWords({{0, 1, 0, 0}});
    Words::ScheduleDailyExercises();
    // The last use is still empty on the first run, which leaves two spaces in the first line. The
    // second run shows the stamp left by the first and the patch value from the store, and has no
    // libc 30.
    EXPECT_EQ(Breadcrumbs::Lines(),
              (QStringList{"isUseTime  patch 0", "libc 30", "libc 31", "libc 32", "libc 33"}));
    Breadcrumbs::ResetForTests();
    store.SetInt("apply_patch_time2", 1);
    Words::ScheduleDailyExercises();
    EXPECT_EQ(Breadcrumbs::Lines(), (QStringList{"isUseTime 03/01/2024 00:00:01 patch 1", "libc 31", "libc 32", "libc 33"}));
}

TEST_F(SchedulerTest, BuildersCapAtTheLessonSize)
{
    Player::profile.gameSettings.exercise_size = 3;
    // All eight words are struggling and ids 0 to 4 are also new, so each builder has more
    // candidates than the three places in a lesson.
    for (int k = 0; k < 8; ++k)
        GiveWords({{k, k < 5 ? 1 : 0, -1, 0}});
    Exercises e;
    Words::CreateNewAndIntervalExercises(e);
    ASSERT_EQ(e.exerciseList.size(), 2u);
    EXPECT_EQ(Ids(e.exerciseList[0].wordList), (std::vector<int>{4, 3, 2}));
    Words::CreateExercisesFromStruggling(e);
    ASSERT_EQ(e.exerciseList.size(), 3u);
    EXPECT_EQ(e.exerciseList[2].wordList.size(), 3u);
    Words::CreateExercisesFromPopular(e, 2);
    ASSERT_EQ(e.exerciseList.size(), 5u);
    EXPECT_EQ(e.exerciseList[4].wordList.size(), 3u);
    // A count of zero or less adds nothing, so a caller may pass the remaining places even after
    // the pair has overshot the amount.
    Words::CreateExercisesFromPopular(e, 0);
    Words::CreateExercisesFromPopular(e, -3);
    EXPECT_EQ(e.exerciseList.size(), 5u);
}

TEST_F(SchedulerTest, StrugglingWordsAreTheNegativeOnesShuffled)
{
    Player::profile.gameSettings.exercise_size = 50;
    // Multiples of 3 below 40 are struggling, 14 in all; id 3 is removed, which leaves 13. The
    // lesson size of 50 keeps the cap from hiding a wrong selection.
    for (int k = 0; k < 40; ++k)
        GiveWords({{k, 0, (k % 3 == 0) ? -1 : 0, (k == 3) ? 1 : 0}});
    Exercises e;
    Words::CreateExercisesFromStruggling(e);
    ASSERT_EQ(e.exerciseList.size(), 1u);
    std::vector<int> ids = Ids(e.exerciseList[0].wordList);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39}));
    EXPECT_NE(ids, sorted); // shuffled
}

TEST_F(SchedulerTest, DictionaryExerciseUsesOwnAndCopiedBuiltInWords)
{
    Player::profile.gameSettings.exercise_size = 100;
    // Built-in entry 1 holds 0, 482, 862..866, 195.
    GiveWords({{482, 0, 0, 0}, {862, 0, 0, 1}, {195, 1, 0, 0}, {7, 0, 0, 0}, {8, 0, 0, 0}, {9, 0, 0, 0}});
    Player::profile.userDictionaries.list.push_back(Dictionary{{7, 8, 7}, "mine", 0, -1});
    Exercises e;
    Words::CreateExercisesFromDictionary(e);
    ASSERT_EQ(e.exerciseList.size(), 1u);
    auto ids = Ids(e.exerciseList[0].wordList);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{7, 8})); // no copied dictionary yet; 7 listed once

    // The copy has no word list of its own; its last field, 1, points to built-in entry 1, whose
    // words are used as far as the player owns them.
    Player::profile.userDictionaries.list.push_back(Dictionary{{}, "copy", 1, 1});
    // Builders append, so a new object is needed for index 0 to be the new lesson.
    e = Exercises();
    Words::CreateExercisesFromDictionary(e);
    ids = Ids(e.exerciseList[0].wordList);
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<int>{7, 8, 195, 482})); // 862 removed, 0 and others not owned

    Player::profile.userDictionaries.list = {Dictionary{{100, 101}, "unowned", 0, 16}};
    e = Exercises();
    Words::CreateExercisesFromDictionary(e);
    EXPECT_TRUE(e.exerciseList.empty());
}

TEST_F(SchedulerTest, PopularExercisesEachReshuffleThePool)
{
    Player::profile.gameSettings.exercise_size = 5;
    for (int k = 0; k < 30; ++k)
        GiveWords({{k, k % 2, 0, k == 1 ? 1 : 0}});
    Exercises e;
    Words::CreateExercisesFromPopular(e, 3);
    ASSERT_EQ(e.exerciseList.size(), 3u);
    for (const auto& ex : e.exerciseList) {
        EXPECT_EQ(ex.title, "Popular words");
        for (int id : Ids(ex.wordList))
            EXPECT_NE(id, 1);
    }
    // Lists are compared in order, so this fails if one draw were reused for several lessons.
    EXPECT_NE(Ids(e.exerciseList[0].wordList), Ids(e.exerciseList[1].wordList));
}

TEST_F(SchedulerTest, ShuffleIsAPermutationDrivenByRng)
{
    std::vector<int> a(50);
    std::iota(a.begin(), a.end(), 0);
    auto b = a;
    Words::rng.seed(7);
    Words::Shuffle(a);
    // The first shuffle advanced the generator, so it must be seeded again for the second to give
    // the same order.
    Words::rng.seed(7);
    Words::Shuffle(b);
    EXPECT_EQ(a, b);
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> expected(50);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(sorted, expected);
    std::vector<int> one{5};
    Words::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{5});
}

// A mode's weight is how often it is repeated in the list. Mode 1 is present in every case; in
// these cases 2 goes with audio, 4 with remember, 5 with photo, and 3 needs both audio and
// remember.
TEST_F(SchedulerTest, QuestionModeWeights)
{
    struct Case {
        int audio, remember, photo;
        std::map<int, int> counts;
    } cases[] = {
        {1, 1, 1, {{1, 25}, {2, 25}, {3, 5}, {4, 5}, {5, 25}}},
        {0, 0, 0, {{1, 25}}},
        {0, 1, 1, {{1, 25}, {4, 5}, {5, 25}}},
        {1, 0, 0, {{1, 25}, {2, 25}}},
        {1, 1, 0, {{1, 25}, {2, 25}, {3, 5}, {4, 5}}},
    };
    for (const auto& c : cases) {
        store.SetInt("exerciseTypeAudio", c.audio);
        store.SetInt("exerciseTypeRemember", c.remember);
        store.SetInt("exerciseTypePhoto", c.photo);
        // Each call must rebuild the list from the store; appending would carry counts over from
        // the previous case.
        Words::FillQuestionModeRandomer();
        std::map<int, int> counts;
        for (int m : Words::questionModeRandomer())
            ++counts[m];
        EXPECT_EQ(counts, c.counts) << c.audio << c.remember << c.photo;
        EXPECT_TRUE(std::is_sorted(Words::questionModeRandomer().begin(), Words::questionModeRandomer().end()));
    }
}

TEST_F(SchedulerTest, DailyExercisesLoadFromTheStoreOnFirstUse)
{
    Exercises stored;
    Exercise ex;
    ex.title = "Popular words";
    ex.wordList = {LessonWord(3)};
    stored.exerciseList = {ex};
    // Only the store is written here. The next line gets the lessons without any scheduling call,
    // so the accessor has to load them itself.
    Player::SaveDailyExercises(stored);
    EXPECT_EQ(Words::dailyExercises(), stored);
    // 85 is the list with all three question switches on: 25 + 25 + 5 + 5 + 25.
    EXPECT_EQ(Words::questionModeRandomer().size(), 85u);
}
