/*
 * Pins the JSON text in which profiles and exercises are stored, and what happens when that text
 * is damaged. RecordsJson has two writers, one that builds a tree and one that writes text
 * directly, and the tests hold the second to the first one's output. Reading is strict: an absent
 * key takes its default, but a value of the wrong kind or broken syntax refuses the whole record.
 * The recovery tests then go through Player, which keeps the last good text and the damaged text
 * under their own store keys and leaves a breadcrumb for each damaged load.
 */
#include "CoreTest.h"

#include <limits>

#include "RecordsJson.h"

namespace {
// A new profile made at 00:30 on 1 March 2024, written compactly.
const char* kNewProfileGolden =
    R"GOLDEN({"id":0,"email":"","name":"Player","alien":"en","native":"ru","streak":0,"xp":0,"totalRepeats":0,"gameSettings":)GOLDEN"
    R"GOLDEN({"gameVoice":"MALE","gamePronunciation":"GB","exercise_amount":4,"isExerciseCountdownEnabled":true,"exercise_size":10,"levelData":{"level":"A1","wordAmountA1":70,"wordAmountA2":20,"wordAmountB1":10,"wordAmountB2":0,"wordAmountC1":0,"isCustomLevel":false},"full_energy":1,"remind_exercises":1,"remind_morning":1,"remind_daytime":1,"remind_evening":1,"remind_weekly":1,"newWords":{"frequency":3,"lastUse":""},"crowns":0,"hearts":5,"crystals":500,"isFreeRefillUsed":false,"isFirstMistake":true,"showQuestionWord":true,"isUnlimitedMode":true,"mistakes":{"list":[],"maxAmount":99},"premiumTest":)GOLDEN"
    R"GOLDEN({"currentScore":0.0,"highScore":0.0,"dailyStats":[{"date":"02/24/2024","highScore":0.0},{"date":"02/25/2024","highScore":0.0},{"date":"02/26/2024","highScore":0.0},{"date":"02/27/2024","highScore":0.0},{"date":"02/28/2024","highScore":0.0},{"date":"02/29/2024","highScore":0.0},{"date":"03/01/2024","highScore":0.0}],"monthlyStats":[{"date":"04/2023","highScore":0.0},{"date":"05/2023","highScore":0.0},{"date":"06/2023","highScore":0.0},{"date":"07/2023","highScore":0.0},{"date":"08/2023","highScore":0.0},{"date":"09/2023","highScore":0.0},{"date":"10/2023","highScore":0.0},{"date":"11/2023","highScore":0.0},{"date":"12/2023","highScore":0.0},{"date":"01/2024","highScore":0.0},{"date":"02/2024","highScore":0.0},{"date":"03/2024","highScore":0.0}]}},)GOLDEN"
    R"GOLDEN("userWords":{"list":[]},"userStats":)GOLDEN"
    R"GOLDEN({"goalStats":[{"date":"02/24/2024","taskDone":0,"isGoalDone":false},{"date":"02/25/2024","taskDone":0,"isGoalDone":false},{"date":"02/26/2024","taskDone":0,"isGoalDone":false},{"date":"02/27/2024","taskDone":0,"isGoalDone":false},{"date":"02/28/2024","taskDone":0,"isGoalDone":false},{"date":"02/29/2024","taskDone":0,"isGoalDone":false},{"date":"03/01/2024","taskDone":0,"isGoalDone":false}],"dailyStats":[{"date":"02/24/2024","repeats":0},{"date":"02/25/2024","repeats":0},{"date":"02/26/2024","repeats":0},{"date":"02/27/2024","repeats":0},{"date":"02/28/2024","repeats":0},{"date":"02/29/2024","repeats":0},{"date":"03/01/2024","repeats":0}],"monthlyStats":[{"date":"04/2023","repeats":0},{"date":"05/2023","repeats":0},{"date":"06/2023","repeats":0},{"date":"07/2023","repeats":0},{"date":"08/2023","repeats":0},{"date":"09/2023","repeats":0},{"date":"10/2023","repeats":0},{"date":"11/2023","repeats":0},{"date":"12/2023","repeats":0},{"date":"01/2024","repeats":0},{"date":"02/2024","repeats":0},{"date":"03/2024","repeats":0}]},)GOLDEN"
    R"GOLDEN("friendList":[],"userDictionaries":{"list":[]}})GOLDEN";
} // namespace

class RecordsJsonTest : public CoreTest {};

TEST_F(RecordsJsonTest, NewProfileGoldenText)
{
    // The clock must be set before Profile() is built, since the statistics rows are dated from
    // it. At half past midnight on 1 March the last daily row must already be 03/01/2024; the
    // seven rows reach back to 02/24 across the leap day, and the twelve months to 04/2023.
    SetNow(At(2024, 3, 1, 0, 30, 0));
    EXPECT_EQ(RecordsJson::ProfileToText(Profile()).toStdString(), std::string(kNewProfileGolden));
}

TEST_F(RecordsJsonTest, KeysInDeclaredOrder)
{
    // The tree keeps its keys in the order they were added, so walking it shows the order in which
    // the stored text has them.
    const auto j = RecordsJson::ToJson(Profile());
    std::vector<std::string> top;
    for (auto it = j.begin(); it != j.end(); ++it)
        top.push_back(it.key());
    EXPECT_EQ(top, (std::vector<std::string>{"id", "email", "name", "alien", "native", "streak", "xp", "totalRepeats",
                                             "gameSettings", "userWords", "userStats", "friendList",
                                             "userDictionaries"}));
    std::vector<std::string> gs;
    for (auto it = j["gameSettings"].begin(); it != j["gameSettings"].end(); ++it)
        gs.push_back(it.key());
    // Gives a key's place among the game settings, so the checks below can ask for direct
    // neighbours: showQuestionWord, isUnlimitedMode, mistakes.
    auto pos = [&](const char* k) { return std::find(gs.begin(), gs.end(), k) - gs.begin(); };
    EXPECT_EQ(pos("isUnlimitedMode"), pos("showQuestionWord") + 1);
    EXPECT_EQ(pos("mistakes"), pos("isUnlimitedMode") + 1);
    EXPECT_EQ(gs.size(), 22u);
}

TEST_F(RecordsJsonTest, FullProfileRoundTrips)
{
    // The fields are set to values a new profile does not have, because a field that the writer or
    // reader forgot would otherwise come back as its default and still compare equal.
    Profile p;
    p.id = 77;
    p.email = "abcdefghijklmnopqrstuvwxyzabcdef";
    // Quotes and a backslash have to be escaped on writing, while the Cyrillic letters go beyond
    // plain ASCII.
    p.name = "Анна \"quoted\" \\ back";
    p.native = "fa";
    p.streak = 3;
    p.xp = 4100;
    p.totalRepeats = 12;
    p.gameSettings.gameVoice = "MIXED";
    p.gameSettings.levelData.level = "B2";
    p.gameSettings.levelData.isCustomLevel = true;
    p.gameSettings.newWords.lastUse = "03/01/2024 00:00:01";
    p.gameSettings.hearts = 0;
    p.gameSettings.crystals = -5;
    p.gameSettings.isUnlimitedMode = false;
    p.gameSettings.mistakes.list = {{3, 1}, {9, 5}};
    p.gameSettings.premiumTest.currentScore = 0.1f;
    p.gameSettings.premiumTest.highScore = 4.7f;
    // Index 6 is the last of the seven daily rows and index 11 the last of the twelve monthly
    // ones, so the end of each list is covered too.
    p.gameSettings.premiumTest.dailyStats[6].highScore = 1.0f / 3.0f;
    p.gameSettings.premiumTest.monthlyStats[11].highScore = 3.3f;
    p.userWords.list = {LessonWord(5), LessonWord(0)};
    p.userWords.list[1].r = -4;
    p.userWords.list[1].d = 1;
    p.userWords.list[1].n = 0;
    p.userStats.goalStats[6].taskDone = 4;
    p.userStats.goalStats[6].isGoalDone = true;
    p.userStats.monthlyStats[0].repeats = 250;
    p.friendList = {1, 2};
    p.userDictionaries.list.push_back(Dictionary{{5, 0}, "Mine", 0, -1});
    p.userDictionaries.list.push_back(Dictionary{{1}, "Copy", 1, 44});
    // Replaces the name "Mine" with harder text: a tab and a newline, a control character without
    // a short escape, the DEL character, an emoji that takes two UTF-16 units and an Arabic
    // letter. The writers must agree on how each is escaped.
    p.userDictionaries.list[0].name = QString::fromUtf8("tab\tnew\nline \x01 \x7f \xf0\x9f\x98\x80 \xd8\xb9");
    // The stored text is the ordered_json form exactly.
    EXPECT_EQ(RecordsJson::ProfileToText(p).toStdString(), RecordsJson::ToJson(p).dump());
    const auto back = RecordsJson::ProfileFromText(RecordsJson::ProfileToText(p));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, p);
    // Both new profiles get the same row dates because the fixture's clock stands still.
    EXPECT_EQ(*RecordsJson::ProfileFromText(RecordsJson::ProfileToText(Profile())), Profile());
}

// The word lists are written row by row into one buffer: the text must stay the tree writer's.
TEST_F(RecordsJsonTest, WordListsAreWrittenAsTheTreeWriterDoes)
{
    // The smallest int has no positive counterpart, so a digit writer that simply negates the
    // number would overflow on it. The values 9, 10 and -10 sit where the number of digits
    // changes.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    std::vector<LessonWord> extremes;
    for (int v : {kMin, kMax, -1, 0, 9, 10, -10, 1000000})
        extremes.push_back(LessonWord(v));
    // Alternates the limits so that d and r each meet both: row 0 has the largest d and the
    // smallest r, row 1 the reverse. The n values run from -4 to 3 and so cross zero.
    for (size_t k = 0; k < extremes.size(); ++k) {
        extremes[k].d = k % 2 ? kMin : kMax;
        extremes[k].r = k % 2 ? kMax : kMin;
        extremes[k].n = static_cast<int>(k) - 4;
    }
    // A list long enough that the text buffer has to hold far more than a usual profile, with r
    // running from -4 to 12 and d set to 1 on every fiftieth word.
    std::vector<LessonWord> long_list;
    for (int k = 0; k < 10000; ++k) {
        long_list.push_back(LessonWord(k));
        long_list.back().r = k % 17 - 4;
        long_list.back().d = k % 50 == 0;
    }
    const std::vector<std::pair<const char*, std::vector<LessonWord>>> cases = {
        {"none", {}}, {"one", {LessonWord(3)}}, {"extremes", extremes}, {"10,000 words", long_list}};
    for (const auto& [name, words] : cases) {
        SCOPED_TRACE(name);
        Profile p;
        p.userWords.list = words;
        // The friend list comes after the words in the text, so a wrong end to the word rows would
        // also show in what follows them.
        p.friendList = {7};
        EXPECT_EQ(RecordsJson::ProfileToText(p).toStdString(), RecordsJson::ToJson(p).dump());
        Exercises e;
        // Two exercises, so that a word list is also written when another record with its own list
        // comes after it.
        e.exerciseList.resize(2);
        e.exerciseList[0].wordList = words;
        e.exerciseList[1].wordList = {LessonWord(1)};
        EXPECT_EQ(RecordsJson::ExercisesToText(e).toStdString(), RecordsJson::ToJson(e).dump());
    }
}

TEST_F(RecordsJsonTest, FloatsAreWrittenShortAndReadBackEqual)
{
    Profile p;
    p.gameSettings.premiumTest.currentScore = 0.1f;
    const std::string text = RecordsJson::ProfileToText(p).toStdString();
    // The comma in the pattern marks the end of the number. Widened to a double, 0.1f is about
    // 0.10000000149, and such a long form would not match.
    EXPECT_NE(text.find("\"currentScore\":0.1,"), std::string::npos);
    // The comparison is exact, not approximate: the short text must still hold enough digits to
    // give back the same float, also for values such as one third that have no finite decimal
    // form.
    for (float f : {0.1f, 2.2f, 1e-7f, 123456.78f, 1.0f / 3.0f, 5.0f}) {
        p.gameSettings.premiumTest.highScore = f;
        EXPECT_EQ(RecordsJson::ProfileFromText(RecordsJson::ProfileToText(p))->gameSettings.premiumTest.highScore, f);
    }
}

TEST_F(RecordsJsonTest, LessonWordUsesOneLetterKeys)
{
    Profile p;
    LessonWord w(12);
    w.r = -2;
    p.userWords.list = {w};
    // Pins the order i, d, r, n as well as the names. The constructor argument lands in i, and n
    // is 1 without being set.
    EXPECT_NE(RecordsJson::ProfileToText(p).indexOf(R"("userWords":{"list":[{"i":12,"d":0,"r":-2,"n":1}]})"), -1);
    const LessonWord fresh;
    EXPECT_EQ(fresh.n, 1);
    EXPECT_EQ(fresh.d, 0);
    EXPECT_EQ(fresh.r, 0);
}

TEST_F(RecordsJsonTest, MaxAmountStaysWhateverTheListHolds)
{
    Profile p;
    for (int k = 0; k < 150; ++k)
        p.gameSettings.mistakes.list.push_back({k, 1});
    // The number 99 is a stored field and not the length of the list, which holds 150 entries
    // here. The closing brace in the pattern shows that it is the last key of its record.
    EXPECT_NE(RecordsJson::ProfileToText(p).indexOf(R"("maxAmount":99})"), -1);
}

TEST_F(RecordsJsonTest, AbsentKeysTakeTheirDefaults)
{
    const Profile fresh;
    // Each row gives a text and the change that turns a new profile into what the text should read
    // as. Whatever the change does not touch must therefore equal the default, also inside a
    // record that is only partly present.
    struct Case {
        const char* name;
        const char* json;
        std::function<void(Profile&)> expect; // edits a new profile into the expected one
    } cases[] = {
        {"empty object", "{}", [](Profile&) {}},
        {"unknown keys ignored", R"({"zzz":1,"gameSettings":{"hearts":2,"other":[1]}})",
         [](Profile& p) { p.gameSettings.hearts = 2; }},
        {"whole number written with a fraction", R"({"gameSettings":{"crowns":4.0}})",
         [](Profile& p) { p.gameSettings.crowns = 4; }},
        {"record without some keys", R"({"gameSettings":{"newWords":{"frequency":5}}})",
         [](Profile& p) { p.gameSettings.newWords.frequency = 5; }},
        {"word without its id left out", R"({"userWords":{"list":[{"i":3,"r":-2},{"d":1},{"i":4,"n":0}]}})",
         [](Profile& p) {
             // Three entries give two words: the one with only a d is left out, while the other
             // two take defaults for the keys they lack. The first keeps n at 1 and the second
             // keeps r at 0.
             LessonWord a(3);
             a.r = -2;
             LessonWord b(4);
             b.n = 0;
             p.userWords.list = {a, b};
         }},
        {"absent stats keep the new rows", R"({"userStats":{}})", [](Profile&) {}},
        {"int limits", R"({"xp":2147483647,"streak":-2147483648})", [](Profile& p) {
             p.xp = 2147483647;
             // Written as a subtraction because 2147483648 by itself does not fit an int, so the
             // minus sign would be applied to a wider type.
             p.streak = -2147483647 - 1;
         }},
        {"escapes", R"({"name":"a\"b\\c\/d\u00e9\ud83d\ude00\n\t\b\f\r"})",
         [](Profile& p) { p.name = QString::fromUtf8("a\"b\\c/d\xc3\xa9\xf0\x9f\x98\x80\n\t\b\f\r"); }},
        {"whitespace", " {\n\t\"xp\" : 12 ,\r\n \"streak\":-3 } ", [](Profile& p) {
             p.xp = 12;
             p.streak = -3;
         }},
    };
    for (auto& c : cases) {
        const auto got = RecordsJson::ProfileFromText(QString::fromUtf8(c.json));
        ASSERT_TRUE(got.has_value()) << c.name;
        // Starts from the untouched profile for every row, so one row's change cannot carry over
        // to the next.
        Profile expected = fresh;
        c.expect(expected);
        EXPECT_EQ(*got, expected) << c.name;
    }
}

TEST_F(RecordsJsonTest, DamagedTextsAreRefused)
{
    // Many of these errors sit under the unknown key "a": its value is ignored but must still be
    // valid JSON. Texts such as [1,2] and 42 are valid JSON and are refused because the top level
    // has to be an object.
    for (const char* text : {"", "{", "not json", "[1,2]", "42", "{}x", "{\"a\":01}", "{\"a\":tru}", "{\"a\":\"x}",
                             "{\"a\" 1}", "{\"a\":1,}", "{\"a\":\"\\q\"}", "{\"a\":-}", "{\"a\":1.}", R"({"gameSettings":3})", R"({"name":5})",
                             R"({"userWords":[]})", R"({"friendList":{}})", R"({"id":"7"})"})
        EXPECT_FALSE(RecordsJson::ProfileFromText(QString::fromUtf8(text)).has_value()) << text;
}

// A present value of the wrong kind, at any depth, makes the stored record damaged.
TEST_F(RecordsJsonTest, WrongTypesAnywhereAreDamaged)
{
    // The counterpart of AbsentKeysTakeTheirDefaults. A null counts as present and is refused, and
    // so is 2.5 for an int, although 4.0 is taken as 4. One bad element inside a list refuses the
    // whole profile instead of being skipped.
    struct Case {
        const char* name;
        const char* json;
    } cases[] = {
        {"string for the word list", R"({"userWords":{"list":"lost"}})"},
        {"fraction for the id", R"({"id":1.5,"email":"abc"})"},
        {"string for int", R"({"gameSettings":{"hearts":"3"}})"},
        {"fraction for int", R"({"gameSettings":{"hearts":2.5}})"},
        {"number for bool", R"({"gameSettings":{"isUnlimitedMode":0}})"},
        {"array for record", R"({"gameSettings":{"levelData":[]}})"},
        {"number for string", R"({"gameSettings":{"levelData":{"level":1}}})"},
        {"null for string", R"({"gameSettings":{"gameVoice":null}})"},
        {"null for record", R"({"gameSettings":{"mistakes":null}})"},
        {"string for a word", R"({"userWords":{"list":[{"i":3},"x"]}})"},
        {"string for a word's id", R"({"userWords":{"list":[{"i":"7"}]}})"},
        {"string for a word's flag", R"({"userWords":{"list":[{"i":4,"d":"1"}]}})"},
        {"string in the friend list", R"({"friendList":[1,"a",2]})"},
        {"string for a mistake's word", R"({"gameSettings":{"mistakes":{"list":[{"wordId":"1","questionMode":1}]}}})"},
        {"number for a row's date", R"({"userStats":{"dailyStats":[{"date":5,"repeats":1}]}})"},
        {"string for a score", R"({"gameSettings":{"premiumTest":{"highScore":"4.5"}}})"},
        {"object for a statistics list", R"({"userStats":{"goalStats":{}}})"},
        {"string in a dictionary's words", R"({"userDictionaries":{"list":[{"wordIds":["a"],"name":"x","id":0}]}})"},
        {"number for a dictionary", R"({"userDictionaries":{"list":[1]}})"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(RecordsJson::ProfileFromText(QString::fromUtf8(c.json)).has_value()) << c.name;

    // Exercises follow the same rules, down to a boolean where a word's number belongs.
    for (const char* exercises : {R"({"exerciseList":[{"wordList":"x"}]})", R"({"exerciseList":[{"isFinished":1}]})",
                                  R"({"exerciseList":[{"title":["New words"]}]})", R"({"exerciseList":[3]})",
                                  R"({"exerciseList":[{"wordList":[{"i":1,"r":true}]}]})"})
        EXPECT_FALSE(RecordsJson::ExercisesFromText(QString::fromUtf8(exercises)).has_value()) << exercises;
}

// Bytes as the store may hold them after a crash, a bad disk or a foreign writer.
TEST_F(RecordsJsonTest, DamagedInputIsRefused)
{
    // The deepest record of a profile (a dictionary's word ids, a statistics row) reads.
    Profile full;
    // Two digits let a cut fall inside the number: the first seven bytes are {"id":1, which ends
    // in something that looks like a complete value.
    full.id = 12;
    full.email = "abcdefghijklmnopqrstuvwxyzabcdef";
    for (int k = 0; k < 40; ++k)
        full.userWords.list.push_back(LessonWord(k));
    full.userDictionaries.list.push_back(Dictionary{{5, 0}, "Mine", 0, -1});
    const QByteArray text = RecordsJson::ProfileToText(full).toUtf8();
    // The whole text has to read back first. Otherwise the refusals of its shortened forms below
    // would prove nothing.
    ASSERT_EQ(RecordsJson::ProfileFromUtf8(text), full);
    // Builds an object whose unknown key holds the given number of arrays inside each other: depth
    // 2 gives {"extra":[[]]}. The syntax is valid, so only the depth can be the reason for a
    // refusal.
    auto nested = [](int depth) {
        return QByteArray::fromStdString("{\"extra\":" + std::string(size_t(depth), '[') + std::string(size_t(depth), ']') + "}");
    };

    // The input is held as bytes and not as a QString, because converting it would replace invalid
    // UTF-8 before the reader saw it. The row with the NUL byte gives its length of 3, as a plain
    // C string would end before that byte.
    struct Case {
        const char* kind;
        QByteArray bytes;
    } cases[] = {
        {"truncated to one byte", text.left(1)},
        {"truncated in the id", text.left(7)},
        {"truncated inside a string", text.left(text.indexOf("abcdef") + 3)},
        {"truncated at 50%", text.left(text.size() / 2)},
        {"truncated at 90%", text.left(text.size() * 9 / 10)},
        {"last byte missing", text.left(text.size() - 1)},
        {"bad escape", R"({"name":"a\qb"})"},
        {"short unicode escape", R"({"name":"\u12"})"},
        {"unicode escape with a non-hex digit", R"({"name":"\u12G4"})"},
        {"escape cut by the end of the text", R"({"name":"\)"},
        {"invalid UTF-8 byte", "{\"name\":\"a\xff\"}"},
        {"UTF-8 sequence cut short", "{\"name\":\"\xc3\"}"},
        {"overlong UTF-8", "{\"name\":\"\xc0\xaf\"}"},
        {"UTF-8 encoded surrogate", "{\"name\":\"\xed\xa0\x80\"}"},
        {"invalid UTF-8 in a key", "{\"na\xffme\":\"a\"}"},
        {"lone high surrogate", R"({"name":"\ud800"})"},
        {"high surrogate before a letter", R"({"email":"\ud800x"})"},
        {"lone low surrogate", R"({"name":"\udc00"})"},
        {"high surrogate before another escape", R"({"name":"\ud800\u0041"})"},
        {"int above its range", R"({"id":2147483648})"},
        {"int below its range", R"({"gameSettings":{"crystals":-2147483649}})"},
        {"huge int", R"({"xp":1e20})"},
        {"number beyond 64 bits", R"({"userWords":{"list":[{"i":99999999999999999999}]}})"},
        {"number beyond a double", R"({"gameSettings":{"premiumTest":{"highScore":1e400}}})"},
        {"number beyond a float", R"({"gameSettings":{"premiumTest":{"currentScore":1e39}}})"},
        {"nesting deeper than a profile needs", nested(9)},
        {"nesting a hundred thousand deep", nested(100000)},
        {"control character in a string", "{\"name\":\"a\x01\"}"},
        {"NUL byte after the record", QByteArray("{}\0", 3)},
    };
    // Every row must come back as an empty result. For the hundred thousand arrays this also means
    // that the reader gives up before the nesting can exhaust the call stack.
    for (const auto& c : cases)
        EXPECT_FALSE(RecordsJson::ProfileFromUtf8(c.bytes).has_value()) << c.kind;
}

TEST_F(RecordsJsonTest, ExercisesRoundTrip)
{
    // The filled exercise stands next to an untouched one, so both set and default values make the
    // round trip.
    Exercises e;
    Exercise a;
    a.wordList = {LessonWord(1), LessonWord(2)};
    a.title = "New words";
    a.exerciseType = "new_words";
    a.isFinished = true;
    a.accuracyRate = 80;
    e.exerciseList = {a, Exercise{}};
    const QString text = RecordsJson::ExercisesToText(e);
    // The two text checks pin the start of the record and its last four keys, and the comparison
    // with the tree writer covers the rest.
    EXPECT_TRUE(text.startsWith(R"({"exerciseList":[{"wordList":[{"i":1,"d":0,"r":0,"n":1},)"));
    EXPECT_NE(text.indexOf(R"("isFinished":true,"accuracyRate":80,"title":"New words","exerciseType":"new_words"})"), -1);
    EXPECT_EQ(*RecordsJson::ExercisesFromText(text), e);
    EXPECT_EQ(text.toStdString(), RecordsJson::ToJson(e).dump());
    EXPECT_EQ(RecordsJson::ExercisesToText(Exercises()), R"({"exerciseList":[]})");
}

// ---- stored profile recovery ----

class ProfileRecoveryTest : public CoreTest {
protected:
    // Makes a complete, readable profile text whose name tells the tests which stored version a
    // load returned.
    QString GoodText(const QString& name)
    {
        Profile p;
        p.name = name;
        return RecordsJson::ProfileToText(p);
    }
};

TEST_F(ProfileRecoveryTest, SuccessfulLoadKeepsALastGoodCopyOnce)
{
    const QString good = GoodText("Ann");
    store.SetString("profile", good);
    // Taken after the test's own write, so the difference below counts only what the load writes:
    // one copy the first time and nothing when the stored text has not changed.
    const int writes = store.writeCount;
    EXPECT_EQ(Player::GetProfileDataFromLocal().name, "Ann");
    EXPECT_EQ(store.GetString("profile_last_good", ""), good);
    EXPECT_EQ(store.writeCount, writes + 1);
    Player::GetProfileDataFromLocal();
    EXPECT_EQ(store.writeCount, writes + 1); // unchanged text: no second write
}

TEST_F(ProfileRecoveryTest, EverySaveKeepsTheLastGoodCopyCurrent)
{
    store.SetString("profile", GoodText("Ann"));
    // Loading puts the older text into the last good copy. The save after the change has to
    // replace that copy as well, or the restore below would bring back a profile without the 120
    // points.
    Player::profile = Player::GetProfileDataFromLocal();
    Player::profile.xp = 120; // learned since the start
    Player::SaveProfileDataOnLocal();
    const QString saved = store.GetString("profile", "");
    EXPECT_EQ(store.GetString("profile_last_good", ""), saved);
    // The next start finds the profile half written: the restore keeps what was learned.
    store.SetString("profile", saved.left(saved.size() / 2));
    const Profile p = Player::GetProfileDataFromLocal();
    EXPECT_EQ(p.name, "Ann");
    EXPECT_EQ(p.xp, 120);
}

TEST_F(ProfileRecoveryTest, DamagedProfileIsKeptAsideAndTheLastGoodRestored)
{
    const QString good = GoodText("Ann");
    store.SetString("profile", good);
    // This first load of the intact text makes the last good copy that every round of the loop
    // falls back on.
    Player::GetProfileDataFromLocal();

    // The damage ranges from a text cut in half to valid JSON with one value of the wrong kind,
    // and each must lead to the same recovery.
    for (const QString& damaged : {good.left(good.size() / 2), QStringLiteral("[]"), QStringLiteral("\x01garbage"),
                                   QStringLiteral(R"({"userWords":"lost"})"), QStringLiteral(R"({"userWords":{"list":"lost"}})"),
                                   QStringLiteral(R"({"id":1.5})"), QStringLiteral(R"({"gameSettings":{"hearts":"3"}})")}) {
        store.SetString("profile", damaged);
        // Clears the trail so that exactly one line can be expected for each damaged text.
        Breadcrumbs::ResetForTests();
        const Profile p = Player::GetProfileDataFromLocal();
        EXPECT_EQ(p.name, "Ann") << damaged;
        EXPECT_EQ(store.GetString("profile_damaged", ""), damaged);
        // The load also repairs the store: the good text is back under the main key, while the
        // damaged text remains under its own key.
        EXPECT_EQ(store.GetString("profile", ""), good);
        EXPECT_EQ(store.GetString("profile_last_good", ""), good);
        // Stops the test if there is no line, since the checks below read the first one.
        ASSERT_EQ(Breadcrumbs::Lines().size(), 1);
        EXPECT_TRUE(Breadcrumbs::Lines()[0].contains("profile damaged"));
        EXPECT_TRUE(Breadcrumbs::Lines()[0].contains("restored"));
    }
}

TEST_F(ProfileRecoveryTest, DamagedProfileWithoutGoodCopyGivesANewProfileAndKeepsTheText)
{
    store.SetString("profile", "{\"name\":\"Ann\",");
    const Profile p = Player::GetProfileDataFromLocal();
    EXPECT_EQ(p, Profile());
    EXPECT_EQ(store.GetString("profile_damaged", ""), "{\"name\":\"Ann\",");
    // With nothing to restore, the load hands out a new profile but does not write it over the
    // stored text, from which something might still be recovered.
    EXPECT_EQ(store.GetString("profile", ""), "{\"name\":\"Ann\","); // not overwritten
    ASSERT_EQ(Breadcrumbs::Lines().size(), 1);
    EXPECT_TRUE(Breadcrumbs::Lines()[0].contains("new profile"));

    // A last good copy that cannot be read itself counts as none, and the answer is again a new
    // profile.
    store.SetString("profile_last_good", "also broken");
    EXPECT_EQ(Player::GetProfileDataFromLocal(), Profile());
}

TEST_F(ProfileRecoveryTest, DamagedTextIsNeverTakenForTheLastGoodCopy)
{
    for (const char* damaged : {R"({"userWords":{"list":"lost"}})", R"({"id":1.5})", R"({"gameSettings":{"hearts":"3"}})"}) {
        // Empties the store so that a copy left by the round before cannot hide or fake the
        // result. All three texts are valid JSON, so a check of the syntax alone would have
        // accepted them as good.
        store.DeleteAll();
        Breadcrumbs::ResetForTests();
        store.SetString("profile", damaged);
        Player::GetProfileDataFromLocal();
        EXPECT_FALSE(store.HasKey("profile_last_good")) << damaged;
        EXPECT_EQ(store.GetString("profile_damaged", ""), damaged);
        ASSERT_EQ(Breadcrumbs::Lines().size(), 1) << damaged;
        EXPECT_TRUE(Breadcrumbs::Lines()[0].contains("profile damaged")) << damaged;
    }
}

// With no good copy the learner keeps the server's id and identity where the damaged text
// still shows both; otherwise the first run starts again, so registration runs.
TEST_F(ProfileRecoveryTest, DamagedProfileWithoutGoodCopyKeepsTheIdentityOrStartsTheFirstRun)
{
    // Used both in the profile and to find where its text is to be cut.
    const QString email = "qwertyuiopasdfghjklzxcvbnmqwerty";
    Profile registered;
    registered.id = 4242;
    registered.email = email;
    registered.name = "Ann";
    registered.userWords.list = {LessonWord(1)};
    const QString text = RecordsJson::ProfileToText(registered);
    // Id and email are the first two keys of the text, so a profile cut in half still shows both.
    // They are kept only as a pair: with the email cut short, or a number in its place, a readable
    // id 4242 is dropped too.
    struct Case {
        const char* kind;
        QString damaged;
        int id;
        QString email;
    } cases[] = {
        {"half written", text.left(text.size() / 2), 4242, email},
        {"wrong type deep inside", QString(text).replace(R"("hearts":5)", R"("hearts":"5")"), 4242, email},
        {"cut inside the identity", text.left(text.indexOf(email) + 5), 0, ""},
        {"fraction for the id", QString(R"({"id":1.5,"email":"%1"})").arg(email), 0, ""},
        {"number for the identity", R"({"id":4242,"email":7,"name":"Ann"})", 0, ""},
        {"never registered", R"({"id":0,"email":"","name":5})", 0, ""},
        {"garbage", "\x01garbage", 0, ""},
    };
    for (const auto& c : cases) {
        store.DeleteAll();
        // Set after the store is emptied. The load must remove this date when no identity survives
        // and leave it when one does, which the check on the first launch date tells apart.
        Player::SetGameFirstLaunchDate();
        store.SetString("profile", c.damaged);
        Breadcrumbs::ResetForTests();
        // Only id and email are carried over. The name "Ann" and the learned word are not, even
        // where the damaged text still shows them.
        Profile expected;
        expected.id = c.id;
        expected.email = c.email;
        EXPECT_EQ(Player::GetProfileDataFromLocal(), expected) << c.kind;
        EXPECT_EQ(store.GetString("profile_damaged", ""), c.damaged) << c.kind;
        EXPECT_EQ(store.GetString("profile", ""), c.damaged) << c.kind; // not overwritten
        // A learner without a server id goes through the first run again.
        EXPECT_EQ(Player::GetGameFirstLaunchDate().isEmpty(), c.id == 0) << c.kind;
        ASSERT_EQ(Breadcrumbs::Lines().size(), 1) << c.kind;
        EXPECT_TRUE(Breadcrumbs::Lines()[0].contains("new profile")) << c.kind;
    }
}

TEST_F(ProfileRecoveryTest, DamagedDailyExercisesReadAsNone)
{
    // Unlike the profile, the exercises are not restored from a good copy here: a damaged text
    // reads as an empty list and is kept under a key of its own.
    store.SetString("daily_exercises", R"({"exerciseList":[{"wordList":[)");
    EXPECT_TRUE(Player::GetDailyExercises().exerciseList.empty());
    EXPECT_EQ(store.GetString("daily_exercises_damaged", ""), R"({"exerciseList":[{"wordList":[)");
    ASSERT_EQ(Breadcrumbs::Lines().size(), 1);
    EXPECT_TRUE(Breadcrumbs::Lines()[0].contains("daily_exercises damaged"));

    // Valid JSON with a number where the list belongs gives the same empty result as the text that
    // was cut off.
    store.SetString("daily_exercises", R"({"exerciseList":7})");
    EXPECT_TRUE(Player::GetDailyExercises().exerciseList.empty());
    store.SetString("daily_exercises", "");
    EXPECT_TRUE(Player::GetDailyExercises().exerciseList.empty());
}
