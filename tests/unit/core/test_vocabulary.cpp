/*
 * Follows the built-in content from JSON resources to the tables the app searches: the FastJson
 * reader, the word table, the translation laid over it, and the lookups by id, text, level and
 * theme. The table is loaded on first use from the root given to BuiltInResources::SetRoot, so
 * tests write their files and set the root before they call into Vocabulary. What was loaded is
 * static and stays until it is reset. A translation is matched to words by position and changes
 * the tables in place; entries it lacks keep their text. Missing or damaged files lead to empty
 * tables or untranslated words and a breadcrumb, not to a crash.
 */
#include "CoreTest.h"
#include "FastJson.h"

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
    // Ids equal positions in the table. The translation is matched by position, so a gap or a
    // reordering would attach texts to the wrong words.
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
    // The reference is taken once and read again after the second TranslateContent. That works
    // because a language switch rewrites the loaded entries and doesn't build a new table.
    const auto& list = Vocabulary::list();
    EXPECT_EQ(list[0].native, QString::fromUtf8("گربه"));
    // A text the new language lacks stays in the language shown before, here Russian, and is not
    // blanked.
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
    // Has to come before the first use of the vocabulary, which is when the resources are read.
    BuiltInResources::SetRoot(empty.path());
    EXPECT_TRUE(Vocabulary::list().empty());
    EXPECT_EQ(Vocabulary::SearchWordById(0), nullptr);
    EXPECT_TRUE(Breadcrumbs::Lines().join("\n").contains("vocabulary resource missing"));
    // A quota that nothing can fill must still end the walk when there are no words.
    auto q = Quota(1, 0, 0, 0, 0);
    EXPECT_TRUE(Vocabulary::GetNewWords(q).empty());
}

TEST_F(VocabularyTest, GetNewWordsWalksTheQuota)
{
    // The walk goes through the table in id order, takes an unowned word while its level has quota
    // left and counts that quota down. Quota 3/1/1 takes A1 words 0, 1 and 2, A2 word 3, passes
    // over A1 word 4 and takes B1 word 5. C2 words draw on the C1 quota, so 7 and 11 use up two.
    // What the table can't supply stays in the map: five B2 words asked, only 12 found, four left.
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
        // GetNewWords counts down the map it is given, so it gets a copy whose remainder can be
        // checked against left.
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
    // These are ids 12 to 17. The quota of ten is full once 15 is taken, so the A2 word at 17 must
    // not appear.
    levels << "A2" << "A1" << "B1" << "A2" << "A1" << "A2";
    WriteVocabulary(dir.path(), levels);
    BuiltInResources::SetRoot(dir.path());
    auto quota = Quota(7, 2, 1, 0, 0);
    // 7 A1 words, then on past the untaken A1 words to 12 (A2), 14 (B1), 15 (A2); stops at 16.
    EXPECT_EQ(WordIds(Vocabulary::GetNewWords(quota)), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 12, 14, 15}));
}

TEST_F(VocabularyTest, Search)
{
    // The search first collects matches in the learned language, then in the translation, and
    // stops at 20 results. A word that matches in both passes is listed twice: the empty query
    // matches all 16 words, then the first four again. Matching is case-sensitive.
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
    // Thirty words exceed the limit of 20, so the first pass alone can fill the result. "o" is in
    // the translations too, so a second pass would show up as extra or repeated ids.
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
    // 15 is the last id and 16 the first beyond it, so both sides of the upper edge are covered,
    // and a negative id too. An unknown id gives a null pointer that callers have to check.
    ASSERT_NE(Vocabulary::SearchWordById(15), nullptr);
    EXPECT_EQ(Vocabulary::SearchWordById(15)->alien, "island");
    EXPECT_EQ(Vocabulary::SearchWordById(16), nullptr);
    EXPECT_EQ(Vocabulary::SearchWordById(-1), nullptr);
}

TEST_F(VocabularyTest, ThemeIndexTakesTheLastDictionary)
{
    QTemporaryDir dir;
    QStringList levels;
    // The ids of the built-in dictionaries index the expected vector below without a range check,
    // so the table must be long enough to hold them all.
    for (int k = 0; k < 3105; ++k)
        levels << "A1";
    WriteVocabulary(dir.path(), levels);
    BuiltInResources::SetRoot(dir.path());
    const auto& index = Vocabulary::wordsBySubtitleId();
    ASSERT_EQ(index.size(), 3105u);
    // Later dictionaries overwrite earlier ones, so a word listed in several themes gets the last.
    // A word in no dictionary stays at 0, which is also the first entry's own id.
    std::vector<int> expected(3105, 0);
    for (const auto& d : AppDictionaries::list())
        for (int id : d.wordIds)
            expected[id] = d.titleId;
    EXPECT_EQ(index, expected);
    EXPECT_EQ(Vocabulary::GetWordSubtitleId(0), 0);        // only in the first entry
    EXPECT_EQ(Vocabulary::GetWordSubtitleId(1279), 17);    // "Часы. Время суток"
    EXPECT_EQ(Vocabulary::GetWordSubtitleId(2575), 82);    // "Глаголы А-Е"
    // An id past the table also gives 0, so this result alone doesn't tell an unknown word from
    // one in the first theme.
    EXPECT_EQ(Vocabulary::GetWordSubtitleId(5000), 0);
}

namespace {
void WriteTable(const QString& root, const QString& name, const QByteArray& text)
{
    QDir().mkpath(root + QStringLiteral("/Vocabulary/en"));
    QFile f(root + QStringLiteral("/Vocabulary/en/") + name);
    // A failed ASSERT returns from this helper only, and the calling test goes on. The file is
    // flushed and closed when f goes out of scope, before the table is loaded.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Walks the whole text as the table loader does: true when it is one complete JSON value.
bool Walks(std::string_view text)
{
    FastJson::Reader r(text);
    // Skip takes one whole value of any type; Finish then accepts nothing but trailing white
    // space. That second step is what refuses {"a":1}x and two objects in a row.
    return r.Skip() && r.Finish();
}
} // namespace

TEST(FastJsonReader, AcceptsOneCompleteValueOnly)
{
    // The nesting limit is 64 levels, and one more is refused even though the text is well formed.
    const std::string deep64 = std::string(64, '[') + std::string(64, ']');
    const std::string deep65 = std::string(65, '[') + std::string(65, ']');
    // The refused texts keep to strict JSON: no trailing comma, no leading zero, no number cut off
    // after its point or exponent, no raw control character in a string. Some faults sit past the
    // first eight bytes, so a scan that reads several bytes at a time has to find them as well.
    struct Case {
        std::string text;
        bool ok;
    } cases[] = {
        {"{}", true},
        {" [ ] ", true},
        {R"({"a":[1,-2.5e3,{"b":null}],"c":"x\u00e9","d":true,"e":false})", true},
        {R"("a long run of plain text, then an \"escaped\" quote and more text")", true},
        {deep64, true},
        {deep65, false},
        {"", false},
        {R"({"a":1,})", false},
        {"[1,]", false},
        {"[1 2]", false},
        {R"({"a" 1})", false},
        {R"({a:1})", false},
        {R"({"a":1}x)", false},
        {R"({"a":1}{})", false},
        {"01", false},
        {"-", false},
        {"1.", false},
        {"1e", false},
        {"tru", false},
        {"nul", false},
        {R"("unterminated, and longer than a word)", false},
        {"\"control \x01 character past the first eight bytes\"", false},
        {"\"tab\tinside\"", false},
        {R"("bad \q escape")", false},
        {R"("bad \u12g4 escape")", false},
        {R"("cut \u12)", false},
        {"\"ends in a backslash\\", false},
        {"[", false},
        {R"({"a":)", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Walks(c.text), c.ok) << c.text;
}

TEST(FastJsonReader, ReadsMembersAndScalarsInOrder)
{
    FastJson::Reader r(R"({"n":-12,"big":3000000000,"f":0.5,"s":"plain","e":"a\nb","o":{"x":[1]},"t":true})");
    ASSERT_TRUE(r.EnterObject());
    std::vector<std::string> keys;
    std::string_view key;
    FastJson::Value v;
    std::vector<FastJson::Value> values;
    // The calls alternate: NextMember gives a name, and its value must be consumed before the next
    // name can be read. key is a view that each round overwrites, so the names are copied into
    // strings.
    while (r.NextMember(key)) {
        ASSERT_TRUE(r.Read(v)) << key;
        keys.emplace_back(key);
        values.push_back(v);
    }
    ASSERT_TRUE(r.Finish());
    EXPECT_EQ(keys, (std::vector<std::string>{"n", "big", "f", "s", "e", "o", "t"}));
    ASSERT_EQ(values.size(), 7u);
    EXPECT_TRUE(values[0].integral);
    EXPECT_EQ(values[0].integer, -12);
    // 3000000000 is above 2147483647, the largest 32-bit int, so the value is offered only as a
    // double. A caller has to check integral before it uses integer.
    EXPECT_FALSE(values[1].integral); // beyond int
    EXPECT_EQ(values[1].number, 3000000000.0);
    EXPECT_FALSE(values[2].integral);
    EXPECT_EQ(values[2].number, 0.5);
    EXPECT_EQ(FastJson::Decode(values[3]), "plain");
    EXPECT_FALSE(values[3].escaped);
    EXPECT_TRUE(values[4].escaped);
    EXPECT_EQ(FastJson::Decode(values[4]), "a\nb");
    // Reading an object consumes all of it. The inner name "x" is therefore missing from keys, and
    // the next member is "t".
    EXPECT_EQ(values[5].type, FastJson::Type::Object); // skipped whole
    EXPECT_TRUE(values[6].boolean);
}

TEST(FastJsonReader, DecodesEscapes)
{
    // The pair d83d de00 joins into one character: 0x3D times 0x400 plus 0x200 plus 0x10000 is
    // 0x1F600, F0 9F 98 80 in UTF-8. Half a pair on its own becomes the replacement character
    // U+FFFD, and the text around it is kept.
    struct Case {
        const char* raw;
        QString text;
    } cases[] = {
        {R"(plain)", "plain"},
        {R"(\"q\" \\ \/ \b\f\n\r\t)", "\"q\" \\ / \b\f\n\r\t"},
        {R"(caf\u00e9 \u0436)", QString::fromUtf8("café ж")},
        {R"(\ud83d\ude00)", QString::fromUtf8("\xF0\x9F\x98\x80")},
        {R"(lone \ud83d here)", QString::fromUtf8("lone \xEF\xBF\xBD here")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FastJson::Decode(c.raw, true), c.text) << c.raw;
}

TEST_F(VocabularyTest, DamagedTablesAreRefusedWhole)
{
    const QByteArray words = R"({"list":[{"alien":"cat","lv":"A1"},{"alien":"dog","lv":"A2"}]})";
    const QByteArray texts = R"({"list":[{"native":"kot"},{"native":"pies"}]})";
    // Cutting three bytes leaves the last word's object open, while [1,2] is valid JSON of the
    // wrong shape; both empty the whole table. The damaged translation lacks only its final brace,
    // yet both words stay untranslated, so texts must not be applied before the file has been read
    // to its end. An object without a list isn't an error.
    struct Case {
        const char* name;
        QByteArray words;
        QByteArray texts;
        QStringList aliens;
        QStringList natives;
        const char* log;
    } cases[] = {
        {"both good", words, texts, {"cat", "dog"}, {"kot", "pies"}, nullptr},
        {"word table cut short", words.left(words.size() - 3), texts, {}, {}, "unreadable: Vocabulary/en/en_vocabulary"},
        {"word table not an object", "[1,2]", texts, {}, {}, "unreadable: Vocabulary/en/en_vocabulary"},
        // A translation damaged past its first entry must not change even that one.
        {"translation damaged late", words, R"({"list":[{"native":"kot"},{"native":"pies"]})", {"cat", "dog"},
         {"", ""}, "unreadable: Vocabulary/en/ru"},
        {"no list: no words, no error", R"({"words":[]})", texts, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        // Drops the tables loaded by the previous case; they are static and would otherwise be
        // served again despite the new root.
        CoreState::ResetForTests();
        Player::profile = Profile();
        QTemporaryDir dir;
        WriteTable(dir.path(), "en_vocabulary", c.words);
        WriteTable(dir.path(), "ru", c.texts);
        BuiltInResources::SetRoot(dir.path());
        QStringList aliens, natives;
        for (const VocabularyWord& w : Vocabulary::list()) {
            aliens << w.alien;
            natives << w.native;
        }
        EXPECT_EQ(aliens, c.aliens) << c.name;
        EXPECT_EQ(natives, c.natives) << c.name;
        const QString log = Breadcrumbs::Lines().join("\n");
        if (c.log)
            EXPECT_TRUE(log.contains(c.log)) << c.name << ": " << log;
        else
            EXPECT_FALSE(log.contains("unreadable")) << c.name << ": " << log;
    }
}

TEST_F(VocabularyTest, TableTextsWithEscapesReadBackWhole)
{
    QTemporaryDir dir;
    // Adjacent literals join into one JSON text holding two words. Only the first has examples,
    // and only the second sets drawable, which tests the values used for absent members.
    WriteTable(dir.path(), "en_vocabulary",
               R"({"list":[{"alien":"say \"hi\"","exp1":"He said: \"caf\u00e9\".","exp2":"","lv":"B1","article":"a"},)"
               R"({"alien":"x","lv":"B1","article":"a","drawable":false}]})");
    WriteTable(dir.path(), "ru", R"({"list":[{"native":"\u043a\u0442\u043e","meanNative":"line\none"}]})");
    BuiltInResources::SetRoot(dir.path());
    const auto& list = Vocabulary::list();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].alien, "say \"hi\"");
    EXPECT_EQ(list[0].exp1, QString::fromUtf8("He said: \"café\"."));
    EXPECT_TRUE(list[0].exp2.isEmpty());
    EXPECT_EQ(list[0].native, QString::fromUtf8("кто"));
    EXPECT_EQ(list[0].meanNative.toString(), "line\none");
    EXPECT_EQ(list[1].lv, "B1");
    EXPECT_EQ(list[1].article, "a");
    // A word that doesn't mention drawable counts as drawable; only an explicit false turns it
    // off.
    EXPECT_TRUE(list[0].drawable);
    EXPECT_FALSE(list[1].drawable);
    EXPECT_EQ(list[1].native, ""); // beyond the translation: the table's own (absent) text
}
