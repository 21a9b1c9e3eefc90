#include "CoreTest.h"

// The fixture table (ids 0..15):
//   levels A1 A1 A1 A2 A1 B1 A1 C2 A1 A2 A1 C1 B2 A1 A2 B1
class VocabularyTest : public CoreTest {
protected:
    static std::vector<int> WordIds(const std::vector<VocabularyWord>& words)
    {
        std::vector<int> out;
        for (const auto& w : words)
            out.push_back(w.i);
        return out;
    }
    static std::map<QString, int> Quota(int a1, int a2, int b1, int b2, int c1)
    {
        return {{"A1", a1}, {"A2", a2}, {"B1", b1}, {"B2", b2}, {"C1", c1}};
    }
};

TEST_F(VocabularyTest, LoadsWordsAndTheNativeTranslation)
{
    const auto& list = Vocabulary::list();
    ASSERT_EQ(list.size(), 16u);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(list[k].i, k);
    EXPECT_EQ(list[0].alien, "cat");
    EXPECT_EQ(list[0].native, QString::fromUtf8("кошка"));
    EXPECT_EQ(list[0].exp1Native, QString::fromUtf8("кошка 1"));
    EXPECT_EQ(list[0].exp2Native, QString::fromUtf8("кошка 2"));
    EXPECT_EQ(list[0].meanNative, QString::fromUtf8("кошка !"));
    EXPECT_EQ(list[0].localFile, 1);
    EXPECT_EQ(list[7].lv, "C2");
    EXPECT_EQ(list[1].article, "a");
    EXPECT_EQ(AppDictionaries::list()[0].category, "basics-ru");
    EXPECT_EQ(AppDictionaries::list()[0].title, "pronouns-ru");
    EXPECT_EQ(AppDictionaries::list()[82].title, "verbs A-E ru");
    EXPECT_EQ(AppDictionaries::list()[1].title, QString::fromUtf8("Приветствия. Прощания. Извинения. Благодарность"));
}

TEST_F(VocabularyTest, LanguageSwitchReplacesTextsAndKeepsWhatTheTableLacks)
{
    Vocabulary::EnsureLoaded();
    Player::profile.native = "fa";
    Vocabulary::TranslateContent();
    const auto& list = Vocabulary::list();
    EXPECT_EQ(list[0].native, QString::fromUtf8("گربه"));
    EXPECT_EQ(list[5].native, QString::fromUtf8("окно")); // beyond the fa table: kept
    EXPECT_EQ(AppDictionaries::list()[0].category, QString::fromUtf8("مفاهیم"));
    EXPECT_EQ(AppDictionaries::list()[82].category, "verbs-ru"); // fa lacks category 24: kept
    Player::profile.native = "ru";
    Vocabulary::TranslateContent();
    EXPECT_EQ(list[0].native, QString::fromUtf8("кошка"));
    EXPECT_EQ(AppDictionaries::list()[0].category, "basics-ru");
}

TEST_F(VocabularyTest, MissingResourcesGiveAnEmptyTableWithoutCrashing)
{
    QTemporaryDir empty;
    BuiltInResources::SetRoot(empty.path());
    EXPECT_TRUE(Vocabulary::list().empty());
    EXPECT_EQ(Vocabulary::SearchWordById(0), nullptr);
    EXPECT_TRUE(Breadcrumbs::Lines().join("\n").contains("vocabulary resource missing"));
    auto q = Quota(1, 0, 0, 0, 0);
    EXPECT_TRUE(Vocabulary::GetNewWords(q).empty());
}

TEST_F(VocabularyTest, GetNewWordsWalksTheQuota)
{
    struct Case {
        const char* name;
        std::map<QString, int> quota;
        std::vector<std::array<int, 4>> owned;
        std::vector<int> picked;
        std::map<QString, int> left;
    } cases[] = {
        // Stops at the first untaken word after the fifth pick (word 6, A1).
        {"walk stops once the sum is reached", Quota(3, 1, 1, 0, 0), {}, {0, 1, 2, 3, 5}, Quota(0, 0, 0, 0, 0)},
        {"C1 quota takes C2 and C1 words", Quota(0, 0, 0, 0, 2), {}, {7, 11}, Quota(0, 0, 0, 0, 0)},
        {"owned words skipped, removed ones too", Quota(2, 0, 0, 0, 0), {{0, 0, 3, 0}, {2, 1, 0, 1}}, {1, 4},
         Quota(0, 0, 0, 0, 0)},
        {"zero quota", Quota(0, 0, 0, 0, 0), {}, {}, Quota(0, 0, 0, 0, 0)},
        {"quota larger than the table", Quota(0, 0, 0, 5, 0), {}, {12}, Quota(0, 0, 0, 4, 0)},
        {"B2 found late", Quota(1, 0, 0, 1, 0), {}, {0, 12}, Quota(0, 0, 0, 0, 0)},
    };
    for (auto& c : cases) {
        Player::profile.userWords.list.clear();
        for (const auto& w : c.owned)
            GiveWords({w});
        auto quota = c.quota;
        EXPECT_EQ(WordIds(Vocabulary::GetNewWords(quota)), c.picked) << c.name;
        EXPECT_EQ(quota, c.left) << c.name;
    }
}

TEST_F(VocabularyTest, GetNewWordsSevenTwoOneOverALongA1Run)
{
    QTemporaryDir dir;
    QStringList levels;
    for (int k = 0; k < 12; ++k)
        levels << "A1";
    levels << "A2" << "A1" << "B1" << "A2" << "A1" << "A2";
    WriteVocabulary(dir.path(), levels);
    BuiltInResources::SetRoot(dir.path());
    auto quota = Quota(7, 2, 1, 0, 0);
    // 7 A1 words, then on past the untaken A1 words to 12 (A2), 14 (B1), 15 (A2); stops at 16.
    EXPECT_EQ(WordIds(Vocabulary::GetNewWords(quota)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 12, 14, 15}));
}

TEST_F(VocabularyTest, Search)
{
    struct Case {
        const char* query;
        std::vector<int> ids;
    } cases[] = {
        {"", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1, 2, 3}}, // both passes, cut at 20
        {"a", {0, 3, 4, 6, 7, 8, 12, 14, 15}},
        {"A", {}}, // case-sensitive
        {"\xd1\x80\xd0\xbe", {15}}, // "ро": only the translation of "island" has it
        {"zzz", {}},
    };
    for (auto& c : cases) {
        const auto got = Vocabulary::SearchWordByAlpha(QString::fromUtf8(c.query));
        EXPECT_EQ(WordIds(got), c.ids) << c.query;
    }
}

TEST_F(VocabularyTest, SearchPrefersLearningLanguageMatches)
{
    QTemporaryDir dir;
    QStringList levels;
    for (int k = 0; k < 30; ++k)
        levels << "A1";
    WriteVocabulary(dir.path(), levels); // alien "wordK", native "slovoK"
    BuiltInResources::SetRoot(dir.path());
    // "o" is in all 30 alien texts: the first 20 only, no native pass.
    const auto got = Vocabulary::SearchWordByAlpha("o");
    ASSERT_EQ(got.size(), 20u);
    EXPECT_EQ(got.back().i, 19);
    // "slovo2" only in native: 2, 20..29 -> 11 words.
    EXPECT_EQ(WordIds(Vocabulary::SearchWordByAlpha("slovo2")), (std::vector<int>{2, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
}

TEST_F(VocabularyTest, SearchById)
{
    ASSERT_NE(Vocabulary::SearchWordById(15), nullptr);
    EXPECT_EQ(Vocabulary::SearchWordById(15)->alien, "island");
    EXPECT_EQ(Vocabulary::SearchWordById(16), nullptr);
    EXPECT_EQ(Vocabulary::SearchWordById(-1), nullptr);
}

TEST_F(VocabularyTest, ThemeIndexTakesTheLastDictionary)
{
    QTemporaryDir dir;
    QStringList levels;
    for (int k = 0; k < 3105; ++k)
        levels << "A1";
    WriteVocabulary(dir.path(), levels);
    BuiltInResources::SetRoot(dir.path());
    const auto& index = Vocabulary::wordsBySubtitleId();
    ASSERT_EQ(index.size(), 3105u);
    std::vector<int> expected(3105, 0);
    for (const auto& d : AppDictionaries::list())
        for (int id : d.wordIds)
            expected[id] = d.titleId;
    EXPECT_EQ(index, expected);
    EXPECT_EQ(Vocabulary::GetWordSubtitleId(0), 0);        // only in the first entry
    EXPECT_EQ(Vocabulary::GetWordSubtitleId(1279), 17);    // "Часы. Время суток"
    EXPECT_EQ(Vocabulary::GetWordSubtitleId(2575), 82);    // "Глаголы А-Е"
    EXPECT_EQ(Vocabulary::GetWordSubtitleId(5000), 0);
}
