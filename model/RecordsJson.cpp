/*
 * Turns the learner profile and the daily exercises into JSON text and back. Writing exists twice,
 * as an ordered_json tree and as a streaming Writer behind ProfileToText and ExercisesToText; both
 * must give the same keys in the same order, so a new field goes into the tree, the Writer calls
 * and the Reader. Reading parses the text into a simdjson DOM held by a per-thread parser, then
 * Reader copies members into a default-built record, and one wrong kind rejects the whole text.
 * IdentityFromDamagedText serves text refused that way and relies on id and email being written
 * first.
 */
#include "RecordsJson.h"

#include <QRegularExpression>
#include <simdjson.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>

using nlohmann::ordered_json;

namespace RecordsJson {

namespace {

// ---- writing ----------------------------------------------------------------

std::string str(const QString& s) { return s.toStdString(); }

// The shortest decimal text of the float, so "0.1" stays "0.1" and reads back equal.
double floatForJson(float f)
{
    // to_chars adds no terminator, so one is set for strtod; 32 bytes hold the shortest float
    // text, such as -1.1754944e-38, with room for it. Widening 0.1f directly to double would print
    // 0.10000000149011612.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

ordered_json ToJson(const LessonWord& w)
{
    // ordered_json keeps keys in the order of their first assignment, which fixes the order i, d,
    // r, n that the Writer repeats.
    ordered_json o;
    o["i"] = w.i;
    o["d"] = w.d;
    o["r"] = w.r;
    o["n"] = w.n;
    return o;
}

ordered_json WordArray(const std::vector<LessonWord>& words)
{
    // Made an array up front: a default ordered_json is null, and an empty list written as null
    // would be read back as a wrong kind and damage the whole text.
    ordered_json a = ordered_json::array();
    // The json value itself offers no reserve, so the underlying vector is reached directly to
    // avoid regrowth on a long list.
    a.get_ref<ordered_json::array_t&>().reserve(words.size());
    for (const LessonWord& w : words)
        a.push_back(ToJson(w));
    return a;
}

ordered_json IntArray(const std::vector<int>& v)
{
    ordered_json a = ordered_json::array();
    for (int x : v)
        a.push_back(x);
    return a;
}

ordered_json ToJson(const LevelData& l)
{
    ordered_json o;
    o["level"] = str(l.level);
    o["wordAmountA1"] = l.wordAmountA1;
    o["wordAmountA2"] = l.wordAmountA2;
    o["wordAmountB1"] = l.wordAmountB1;
    o["wordAmountB2"] = l.wordAmountB2;
    o["wordAmountC1"] = l.wordAmountC1;
    o["isCustomLevel"] = l.isCustomLevel;
    return o;
}

ordered_json ToJson(const NewWords& n)
{
    ordered_json o;
    o["frequency"] = n.frequency;
    o["lastUse"] = str(n.lastUse);
    return o;
}

// maxAmount is stored beside the list and not applied to it: a longer list is written whole.
ordered_json ToJson(const Mistakes& m)
{
    ordered_json list = ordered_json::array();
    for (const Mistake& x : m.list) {
        ordered_json e;
        e["wordId"] = x.wordId;
        e["questionMode"] = x.questionMode;
        list.push_back(std::move(e));
    }
    ordered_json o;
    o["list"] = std::move(list);
    o["maxAmount"] = m.maxAmount;
    return o;
}

// Shared shape of the statistics rows: the date goes first, then fill adds the columns of its Row
// type, for a Goal taskDone and isGoalDone.
template <typename Row, typename F> ordered_json Rows(const std::vector<Row>& rows, F&& fill)
{
    ordered_json a = ordered_json::array();
    for (const Row& r : rows) {
        ordered_json e;
        e["date"] = str(r.date);
        fill(e, r);
        a.push_back(std::move(e));
    }
    return a;
}

ordered_json ToJson(const PremiumTest& t)
{
    ordered_json o;
    o["currentScore"] = floatForJson(t.currentScore);
    o["highScore"] = floatForJson(t.highScore);
    o["dailyStats"] = Rows(t.dailyStats, [](ordered_json& e, const DailyF& r) { e["highScore"] = floatForJson(r.highScore); });
    o["monthlyStats"]
        = Rows(t.monthlyStats, [](ordered_json& e, const MonthlyF& r) { e["highScore"] = floatForJson(r.highScore); });
    return o;
}

ordered_json ToJson(const GameSettings& g)
{
    ordered_json o;
    o["gameVoice"] = str(g.gameVoice);
    o["gamePronunciation"] = str(g.gamePronunciation);
    o["exercise_amount"] = g.exercise_amount;
    o["isExerciseCountdownEnabled"] = g.isExerciseCountdownEnabled;
    o["exercise_size"] = g.exercise_size;
    o["levelData"] = ToJson(g.levelData);
    o["full_energy"] = g.full_energy;
    o["remind_exercises"] = g.remind_exercises;
    o["remind_morning"] = g.remind_morning;
    o["remind_daytime"] = g.remind_daytime;
    o["remind_evening"] = g.remind_evening;
    o["remind_weekly"] = g.remind_weekly;
    o["newWords"] = ToJson(g.newWords);
    o["crowns"] = g.crowns;
    o["hearts"] = g.hearts;
    o["crystals"] = g.crystals;
    o["isFreeRefillUsed"] = g.isFreeRefillUsed;
    o["isFirstMistake"] = g.isFirstMistake;
    o["showQuestionWord"] = g.showQuestionWord;
    o["isUnlimitedMode"] = g.isUnlimitedMode;
    o["mistakes"] = ToJson(g.mistakes);
    o["premiumTest"] = ToJson(g.premiumTest);
    return o;
}

ordered_json ToJson(const UserStats& s)
{
    ordered_json o;
    o["goalStats"] = Rows(s.goalStats, [](ordered_json& e, const Goal& r) {
        e["taskDone"] = r.taskDone;
        e["isGoalDone"] = r.isGoalDone;
    });
    o["dailyStats"] = Rows(s.dailyStats, [](ordered_json& e, const Daily& r) { e["repeats"] = r.repeats; });
    o["monthlyStats"] = Rows(s.monthlyStats, [](ordered_json& e, const Monthly& r) { e["repeats"] = r.repeats; });
    return o;
}

ordered_json ToJson(const Dictionaries& d)
{
    ordered_json list = ordered_json::array();
    for (const Dictionary& x : d.list) {
        ordered_json e;
        e["wordIds"] = IntArray(x.wordIds);
        e["name"] = str(x.name);
        e["id"] = x.id;
        e["subjectDictionaryId"] = x.subjectDictionaryId;
        list.push_back(std::move(e));
    }
    ordered_json o;
    o["list"] = std::move(list);
    return o;
}

ordered_json ToJson(const Exercise& x)
{
    ordered_json o;
    o["wordList"] = WordArray(x.wordList);
    o["isFinished"] = x.isFinished;
    o["accuracyRate"] = x.accuracyRate;
    o["title"] = str(x.title);
    o["exerciseType"] = str(x.exerciseType);
    return o;
}

// ---- reading ----------------------------------------------------------------
// Strict about kinds: a present value of the wrong kind anywhere marks the whole text
// as damaged; an absent key keeps the new record's default; unknown keys are ignored.

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

// The nesting a stored record may have; a profile needs 5 (a statistics row, a
// dictionary's word ids). Deeper text is damaged.
constexpr size_t kMaxDepth = 8;

// Parses bytes into the DOM of a reused parser, valid until the next parse; none when
// the text is not one valid JSON object (invalid UTF-8, bad escapes, lone surrogates,
// numbers beyond a double and nesting past kMaxDepth included).
std::optional<object> parseObject(const QByteArray& utf8)
{
    // Keeps its buffers between calls, and threads do not share them. The returned object points
    // into this parser, so values must be copied out before the same thread parses again.
    thread_local simdjson::dom::parser parser;
    // A fresh parser reports simdjson's own, larger depth limit, so the first call on a thread
    // allocates with kMaxDepth. Later calls skip this, and parse grows the capacity itself when a
    // longer text comes.
    if (parser.max_depth() != kMaxDepth && parser.allocate(size_t(utf8.size()), kMaxDepth) != simdjson::SUCCESS)
        return std::nullopt;
    object root;
    // The last argument lets simdjson copy the bytes into a buffer with the padding it needs after
    // the end, which a QByteArray does not promise. An empty text and a root that is an array both
    // end here with none.
    if (parser.parse(utf8.constData(), size_t(utf8.size()), true).get_object().get(root) != simdjson::SUCCESS)
        return std::nullopt;
    return root;
}

// Leaves out untouched on failure. 7 and 4.0 are taken; 4.5, 3000000000, strings, booleans and
// null are refused. A positive number too large for int64_t but within uint64_t has its own
// element type and falls to the default case.
bool toInt(element v, int& out)
{
    int64_t whole = 0;
    double number = 0.0;
    switch (v.type()) {
    case element_type::INT64:
        whole = v.get_int64().value_unsafe();
        break;
    case element_type::DOUBLE: // a whole number written with a fraction, as 4.0
        number = v.get_double().value_unsafe();
        // The bound keeps the cast to int64_t defined, since converting a double beyond the
        // target's range is not. The exact int limits are tested once below for both kinds, so 3e9
        // passes here and fails there.
        if (std::floor(number) != number || std::fabs(number) > 4e9)
            return false;
        whole = static_cast<int64_t>(number);
        break;
    default:
        return false;
    }
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(whole);
    return true;
}

// Copies DOM members into records. The read with a key looks the member up and hands it to the
// value overload for the field's type; record and rows descend into nested objects and arrays, and
// the two-argument reads fill a whole record.
class Reader {
public:
    // Sticky: a wrong kind clears it and nothing sets it again, so reading goes on through the
    // remaining fields and recordFromUtf8 asks once at the end. A Reader therefore serves one
    // text.
    bool ok = true;

    // Present member, or none.
    static std::optional<element> member(object o, std::string_view key)
    {
        element v;
        // at_key walks the object and takes the first of repeated keys. A member holding null
        // counts as present and then fails its kind check.
        if (o.at_key(key).get(v) != simdjson::SUCCESS)
            return std::nullopt;
        return v;
    }

    template <typename T> void read(object o, std::string_view key, T& out)
    {
        if (const auto v = member(o, key))
            value(*v, out);
    }

    void value(element v, int& out)
    {
        if (!toInt(v, out))
            ok = false;
    }
    void value(element v, bool& out)
    {
        if (v.get_bool().get(out) != simdjson::SUCCESS)
            ok = false;
    }
    void value(element v, float& out)
    {
        double d = 0.0;
        // Whole numbers are accepted too, as get_double turns 3 into 3.0. The limit comes before
        // the cast because a double beyond float's range, such as 1e39, has no defined conversion.
        if (!v.is_number() || v.get_double().get(d) != simdjson::SUCCESS
            || std::fabs(d) > double(std::numeric_limits<float>::max())) {
            ok = false;
            return;
        }
        out = static_cast<float>(d);
    }
    void value(element v, QString& out)
    {
        std::string_view s;
        if (v.get_string().get(s) != simdjson::SUCCESS) {
            ok = false;
            return;
        }
        // The view points into the parser's storage, so the text is copied out here; the record
        // outlives the next parse.
        out = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    }
    void value(element v, std::vector<int>& out)
    {
        array a;
        if (v.get_array().get(a) != simdjson::SUCCESS) {
            ok = false;
            return;
        }
        // Collected apart and moved in at the end, so the array replaces earlier content instead
        // of adding to it. A wrong element adds a 0, but ok is false by then and the record is
        // dropped.
        std::vector<int> list;
        list.reserve(a.size());
        for (element e : a) {
            int x = 0;
            value(e, x);
            list.push_back(x);
        }
        out = std::move(list);
    }

    // Calls f with the member's object; absent: nothing.
    template <typename F> void record(object o, std::string_view key, F&& f)
    {
        const auto v = member(o, key);
        if (!v)
            return;
        object sub;
        // A list or a number where an object belongs damages the text; f is not called and the
        // nested record keeps its defaults.
        if (v->get_object().get(sub) != simdjson::SUCCESS) {
            ok = false;
            return;
        }
        f(sub);
    }

    // Replaces out with one Row per object of the member's array; absent: out unchanged.
    // A fill that answers a bool leaves out the rows it answers false for.
    template <typename Row, typename F> void rows(object o, std::string_view key, std::vector<Row>& out, F&& fill)
    {
        const auto v = member(o, key);
        if (!v)
            return;
        array a;
        if (v->get_array().get(a) != simdjson::SUCCESS) {
            ok = false;
            return;
        }
        // An empty array is present and so replaces the defaults: "goalStats":[] leaves no rows,
        // while a missing goalStats keeps the seven dated by the constructor.
        std::vector<Row> list;
        list.reserve(a.size());
        for (element e : a) {
            object r;
            // An element that is no object ends the read with out unchanged, whereas a wrong field
            // inside a row clears ok through fill and the loop goes on.
            if (e.get_object().get(r) != simdjson::SUCCESS) {
                ok = false;
                return;
            }
            Row row;
            // Chosen at compile time from fill's return type: a void fill keeps its rows, a bool
            // one, as in words, filters them. A void call has no value to test, so the two cannot
            // share one branch.
            if constexpr (std::is_void_v<std::invoke_result_t<F&, object, Row&>>) {
                fill(r, row);
                list.push_back(std::move(row));
            } else if (fill(r, row)) {
                list.push_back(std::move(row));
            }
        }
        out = std::move(list);
    }

    void words(object o, std::string_view key, std::vector<LessonWord>& out)
    {
        rows(o, key, out, [this](object w, LessonWord& word) {
            bool hasId = false;
            // Walks the fields once instead of searching four times per word. Unlike with at_key,
            // a repeated key ends with its last value. The length test comes first because the
            // switch looks at one character: without it "id" would pass for "i".
            for (const auto field : w) {
                if (field.key.size() != 1)
                    continue;
                switch (field.key[0]) {
                // hasId says that the key was there, not that its value was good; a wrong kind
                // clears ok and rejects the text anyway. A row such as {"d":1}, by contrast, is
                // dropped quietly and the other words still load.
                case 'i': value(field.value, word.i); hasId = true; break;
                case 'd': value(field.value, word.d); break;
                case 'r': value(field.value, word.r); break;
                case 'n': value(field.value, word.n); break;
                default: break;
                }
            }
            return hasId; // a word without its id names no vocabulary entry: left out
        });
    }

    void read(object o, LevelData& l)
    {
        read(o, "level", l.level);
        read(o, "wordAmountA1", l.wordAmountA1);
        read(o, "wordAmountA2", l.wordAmountA2);
        read(o, "wordAmountB1", l.wordAmountB1);
        read(o, "wordAmountB2", l.wordAmountB2);
        read(o, "wordAmountC1", l.wordAmountC1);
        read(o, "isCustomLevel", l.isCustomLevel);
    }

    void read(object o, Mistakes& m)
    {
        // This fill returns nothing and so filters nothing: a mistake without a wordId stays in
        // the list as word 0.
        rows(o, "list", m.list, [this](object e, Mistake& x) {
            read(e, "wordId", x.wordId);
            read(e, "questionMode", x.questionMode);
        });
        read(o, "maxAmount", m.maxAmount);
    }

    void read(object o, PremiumTest& t)
    {
        read(o, "currentScore", t.currentScore);
        read(o, "highScore", t.highScore);
        // The auto parameter lets one lambda fill both DailyF and MonthlyF, which share field
        // names but are separate types.
        const auto scoreRow = [this](object r, auto& x) {
            read(r, "date", x.date);
            read(r, "highScore", x.highScore);
        };
        rows(o, "dailyStats", t.dailyStats, scoreRow);
        rows(o, "monthlyStats", t.monthlyStats, scoreRow);
    }

    void read(object o, GameSettings& g)
    {
        read(o, "gameVoice", g.gameVoice);
        read(o, "gamePronunciation", g.gamePronunciation);
        read(o, "exercise_amount", g.exercise_amount);
        read(o, "isExerciseCountdownEnabled", g.isExerciseCountdownEnabled);
        read(o, "exercise_size", g.exercise_size);
        // The nested record is filled in place, so a levelData holding just "level":"B1" keeps the
        // default amounts 70, 20 and 10 for A1, A2 and B1.
        record(o, "levelData", [&](object x) { read(x, g.levelData); });
        read(o, "full_energy", g.full_energy);
        read(o, "remind_exercises", g.remind_exercises);
        read(o, "remind_morning", g.remind_morning);
        read(o, "remind_daytime", g.remind_daytime);
        read(o, "remind_evening", g.remind_evening);
        read(o, "remind_weekly", g.remind_weekly);
        record(o, "newWords", [&](object x) {
            read(x, "frequency", g.newWords.frequency);
            read(x, "lastUse", g.newWords.lastUse);
        });
        read(o, "crowns", g.crowns);
        read(o, "hearts", g.hearts);
        read(o, "crystals", g.crystals);
        read(o, "isFreeRefillUsed", g.isFreeRefillUsed);
        read(o, "isFirstMistake", g.isFirstMistake);
        read(o, "showQuestionWord", g.showQuestionWord);
        read(o, "isUnlimitedMode", g.isUnlimitedMode);
        record(o, "mistakes", [&](object x) { read(x, g.mistakes); });
        record(o, "premiumTest", [&](object x) { read(x, g.premiumTest); });
    }

    void read(object o, UserStats& s)
    {
        rows(o, "goalStats", s.goalStats, [this](object r, Goal& x) {
            read(r, "date", x.date);
            read(r, "taskDone", x.taskDone);
            read(r, "isGoalDone", x.isGoalDone);
        });
        const auto repeatsRow = [this](object r, auto& x) {
            read(r, "date", x.date);
            read(r, "repeats", x.repeats);
        };
        rows(o, "dailyStats", s.dailyStats, repeatsRow);
        rows(o, "monthlyStats", s.monthlyStats, repeatsRow);
    }

    void read(object o, Dictionaries& d)
    {
        rows(o, "list", d.list, [this](object x, Dictionary& dic) {
            read(x, "wordIds", dic.wordIds);
            read(x, "name", dic.name);
            read(x, "id", dic.id);
            read(x, "subjectDictionaryId", dic.subjectDictionaryId);
        });
    }

    // Members are found by name, so their order in the text does not matter here. The word list
    // goes through words and not a plain rows call, which is what leaves out entries without an
    // id.
    void read(object o, Profile& p)
    {
        read(o, "id", p.id);
        read(o, "email", p.email);
        read(o, "name", p.name);
        read(o, "alien", p.alien);
        read(o, "native", p.native);
        read(o, "streak", p.streak);
        read(o, "xp", p.xp);
        read(o, "totalRepeats", p.totalRepeats);
        record(o, "gameSettings", [&](object x) { read(x, p.gameSettings); });
        record(o, "userWords", [&](object x) { words(x, "list", p.userWords.list); });
        record(o, "userStats", [&](object x) { read(x, p.userStats); });
        read(o, "friendList", p.friendList);
        record(o, "userDictionaries", [&](object x) { read(x, p.userDictionaries); });
    }

    void read(object o, Exercises& e)
    {
        rows(o, "exerciseList", e.exerciseList, [this](object x, Exercise& ex) {
            words(x, "wordList", ex.wordList);
            read(x, "isFinished", ex.isFinished);
            read(x, "accuracyRate", ex.accuracyRate);
            read(x, "title", ex.title);
            read(x, "exerciseType", ex.exerciseType);
        });
    }
};

// The record starts as its default constructor leaves it, so in a Profile missing statistics carry
// rows dated today and a missing alien the configured language. The result is the whole record or
// none: a single wrong kind also discards what was read correctly.
template <typename Record> std::optional<Record> recordFromUtf8(const QByteArray& utf8)
{
    const auto root = parseObject(utf8);
    if (!root)
        return std::nullopt;
    Reader reader;
    Record record;
    reader.read(*root, record);
    if (!reader.ok)
        return std::nullopt;
    return record;
}

// ---- streaming writer ---------------------------------------------------------
// Writes the same text as ToJson(...).dump(), without building the tree: the profile's
// word list is long and is saved after every change.

class Writer {
public:
    // Calls must come in document order, with a close for each open and one value after each key;
    // nothing here checks the nesting.
    std::string out;

    void raw(std::string_view s) { out.append(s); }
    // The name goes out unescaped, so it must not need JSON escaping. pendingValue_ makes the next
    // comma() write nothing, or "id":7 would become "id":,7.
    void key(std::string_view k)
    {
        comma();
        out += '"';
        out.append(k);
        out += "\":";
        first_ = false;
        pendingValue_ = true;
    }
    void open(char c)
    {
        comma();
        out += c;
        first_ = true;
    }
    // Clears first_ because the parent now holds at least the container just closed. That is why
    // one flag is enough and no stack of levels is kept.
    void close(char c)
    {
        out += c;
        first_ = false;
    }
    void value(int v)
    {
        comma();
        // The longest int, -2147483648, has 11 characters, so to_chars cannot run out of room.
        char buf[16];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, res.ptr);
    }
    // A string literal would select this overload, since a pointer converts to bool before it
    // converts to a class; text has to be passed as a QString.
    void value(bool v)
    {
        comma();
        out.append(v ? "true" : "false");
    }
    void value(float f)
    {
        comma();
        // Printed by ordered_json itself so that the digits match those of the tree: 5.0f gives
        // 5.0 and not 5.
        out.append(ordered_json(floatForJson(f)).dump());
    }
    void value(const QString& s)
    {
        comma();
        const QByteArray utf8 = s.toUtf8();
        out += '"';
        for (char c : utf8) {
            // char may be signed, which would make the bytes of non-ASCII UTF-8 negative and so
            // less than 0x20. As unsigned values they fail that test and are copied unchanged.
            const auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (u < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[u >> 4];
                    out += hex[u & 0xF];
                } else {
                    out += c;
                }
            }
        }
        out += '"';
    }
    template <typename T> void field(std::string_view k, const T& v)
    {
        key(k);
        value(v);
    }
    void ints(std::string_view k, const std::vector<int>& v)
    {
        key(k);
        open('[');
        for (int x : v)
            value(x);
        close(']');
    }
    // Fills the text through a raw pointer where the other methods append. A row reads
    // {"i":5,"d":0,"r":0,"n":1}, with names and order as in ToJson(LessonWord).
    void words(std::string_view k, const std::vector<LessonWord>& list)
    {
        key(k);
        open('[');
        // The longest row: {"i":-2147483648,"d":...} with four 11-character numbers and a comma.
        constexpr size_t kLongestRow = 4 * 11 + 20;
        const size_t start = out.size();
        out.resize(start + list.size() * kLongestRow);
        // p and end point into out's buffer. An append could move that buffer and leave them
        // dangling, so nothing else may write to out until the loop is done.
        char* p = out.data() + start;
        char* const end = out.data() + out.size();
        auto number = [&p, end](std::string_view name, int v) {
            std::memcpy(p, name.data(), name.size());
            p = std::to_chars(p + name.size(), end, v).ptr;
        };
        bool firstRow = true;
        for (const LessonWord& w : list) {
            if (!firstRow)
                *p++ = ',';
            firstRow = false;
            number("{\"i\":", w.i);
            number(",\"d\":", w.d);
            number(",\"r\":", w.r);
            number(",\"n\":", w.n);
            *p++ = '}';
        }
        // Cuts the text back to what was written. With an empty list p still stands at start, and
        // the result is [].
        out.resize(static_cast<size_t>(p - out.data()));
        if (!firstRow)
            first_ = false;
        close(']');
    }

private:
    // Runs before each key, value and container. In {"id":7,"xp":0} the first key finds first_
    // true and gets no comma, 7 finds pendingValue_ set and gets none, and "xp" finds both false
    // and gets one.
    void comma()
    {
        if (pendingValue_) {
            pendingValue_ = false;
            return;
        }
        if (!first_)
            out += ',';
        first_ = false;
    }
    // True from an open until its first item, and at the very start so that no comma precedes the
    // root.
    bool first_ = true;
    bool pendingValue_ = false;
};

// Streaming twin of Rows: the date goes first, then fill adds the other columns, writing to the
// same Writer through its capture.
template <typename Row, typename F> void rows(Writer& w, std::string_view k, const std::vector<Row>& list, F&& fill)
{
    w.key(k);
    w.open('[');
    for (const Row& r : list) {
        w.open('{');
        w.field("date", r.date);
        fill(r);
        w.close('}');
    }
    w.close(']');
}

// Must give the keys in the order of ToJson(GameSettings). A field left out here would be missing
// from ProfileToText's result and come back as its default on the next read.
void write(Writer& w, const GameSettings& g)
{
    w.open('{');
    w.field("gameVoice", g.gameVoice);
    w.field("gamePronunciation", g.gamePronunciation);
    w.field("exercise_amount", g.exercise_amount);
    w.field("isExerciseCountdownEnabled", g.isExerciseCountdownEnabled);
    w.field("exercise_size", g.exercise_size);
    w.key("levelData");
    w.open('{');
    w.field("level", g.levelData.level);
    w.field("wordAmountA1", g.levelData.wordAmountA1);
    w.field("wordAmountA2", g.levelData.wordAmountA2);
    w.field("wordAmountB1", g.levelData.wordAmountB1);
    w.field("wordAmountB2", g.levelData.wordAmountB2);
    w.field("wordAmountC1", g.levelData.wordAmountC1);
    w.field("isCustomLevel", g.levelData.isCustomLevel);
    w.close('}');
    w.field("full_energy", g.full_energy);
    w.field("remind_exercises", g.remind_exercises);
    w.field("remind_morning", g.remind_morning);
    w.field("remind_daytime", g.remind_daytime);
    w.field("remind_evening", g.remind_evening);
    w.field("remind_weekly", g.remind_weekly);
    w.key("newWords");
    w.open('{');
    w.field("frequency", g.newWords.frequency);
    w.field("lastUse", g.newWords.lastUse);
    w.close('}');
    w.field("crowns", g.crowns);
    w.field("hearts", g.hearts);
    w.field("crystals", g.crystals);
    w.field("isFreeRefillUsed", g.isFreeRefillUsed);
    w.field("isFirstMistake", g.isFirstMistake);
    w.field("showQuestionWord", g.showQuestionWord);
    w.field("isUnlimitedMode", g.isUnlimitedMode);
    w.key("mistakes");
    w.open('{');
    w.key("list");
    w.open('[');
    // Mistakes have no date, so the rows helper, which writes one first, does not fit.
    for (const Mistake& m : g.mistakes.list) {
        w.open('{');
        w.field("wordId", m.wordId);
        w.field("questionMode", m.questionMode);
        w.close('}');
    }
    w.close(']');
    w.field("maxAmount", g.mistakes.maxAmount);
    w.close('}');
    const PremiumTest& t = g.premiumTest;
    w.key("premiumTest");
    w.open('{');
    w.field("currentScore", t.currentScore);
    w.field("highScore", t.highScore);
    rows(w, "dailyStats", t.dailyStats, [&](const DailyF& r) { w.field("highScore", r.highScore); });
    rows(w, "monthlyStats", t.monthlyStats, [&](const MonthlyF& r) { w.field("highScore", r.highScore); });
    w.close('}');
    w.close('}');
}

// Called for an array element, without a key before it; the comma between two exercises comes from
// open.
void write(Writer& w, const Exercise& x)
{
    w.open('{');
    w.words("wordList", x.wordList);
    w.field("isFinished", x.isFinished);
    w.field("accuracyRate", x.accuracyRate);
    w.field("title", x.title);
    w.field("exerciseType", x.exerciseType);
    w.close('}');
}

} // namespace

ordered_json ToJson(const Profile& p)
{
    ordered_json o;
    o["id"] = p.id;
    o["email"] = str(p.email);
    o["name"] = str(p.name);
    o["alien"] = str(p.alien);
    o["native"] = str(p.native);
    o["streak"] = p.streak;
    o["xp"] = p.xp;
    o["totalRepeats"] = p.totalRepeats;
    o["gameSettings"] = ToJson(p.gameSettings);
    // The words sit in an object of their own, as {"list":[]} for none, and the Reader unwraps
    // that level through record.
    ordered_json words;
    words["list"] = WordArray(p.userWords.list);
    o["userWords"] = std::move(words);
    o["userStats"] = ToJson(p.userStats);
    o["friendList"] = IntArray(p.friendList);
    o["userDictionaries"] = ToJson(p.userDictionaries);
    return o;
}

ordered_json ToJson(const Exercises& e)
{
    ordered_json list = ordered_json::array();
    for (const Exercise& x : e.exerciseList)
        list.push_back(ToJson(x));
    ordered_json o;
    o["exerciseList"] = std::move(list);
    return o;
}

QString ProfileToText(const Profile& p)
{
    Writer w;
    w.open('{');
    // id and email must stay the first two fields: IdentityFromDamagedText finds them by their
    // place when the text is cut short.
    w.field("id", p.id);
    w.field("email", p.email);
    w.field("name", p.name);
    w.field("alien", p.alien);
    w.field("native", p.native);
    w.field("streak", p.streak);
    w.field("xp", p.xp);
    w.field("totalRepeats", p.totalRepeats);
    w.key("gameSettings");
    write(w, p.gameSettings);
    w.key("userWords");
    w.open('{');
    w.words("list", p.userWords.list);
    w.close('}');
    w.key("userStats");
    w.open('{');
    rows(w, "goalStats", p.userStats.goalStats, [&](const Goal& r) {
        w.field("taskDone", r.taskDone);
        w.field("isGoalDone", r.isGoalDone);
    });
    rows(w, "dailyStats", p.userStats.dailyStats, [&](const Daily& r) { w.field("repeats", r.repeats); });
    rows(w, "monthlyStats", p.userStats.monthlyStats, [&](const Monthly& r) { w.field("repeats", r.repeats); });
    w.close('}');
    w.ints("friendList", p.friendList);
    w.key("userDictionaries");
    w.open('{');
    w.key("list");
    w.open('[');
    for (const Dictionary& d : p.userDictionaries.list) {
        w.open('{');
        w.ints("wordIds", d.wordIds);
        w.field("name", d.name);
        w.field("id", d.id);
        w.field("subjectDictionaryId", d.subjectDictionaryId);
        w.close('}');
    }
    w.close(']');
    w.close('}');
    w.close('}');
    return QString::fromUtf8(w.out.data(), static_cast<qsizetype>(w.out.size()));
}

// No exercises give {"exerciseList":[]}, which reads back as an empty record and not as a damaged
// one.
QString ExercisesToText(const Exercises& e)
{
    Writer w;
    w.open('{');
    w.key("exerciseList");
    w.open('[');
    for (const Exercise& x : e.exerciseList)
        write(w, x);
    w.close(']');
    w.close('}');
    return QString::fromUtf8(w.out.data(), static_cast<qsizetype>(w.out.size()));
}

std::optional<Profile> ProfileFromText(const QString& text) { return ProfileFromUtf8(text.toUtf8()); }

std::optional<Profile> ProfileFromUtf8(const QByteArray& utf8) { return recordFromUtf8<Profile>(utf8); }

std::optional<Exercises> ExercisesFromText(const QString& text) { return recordFromUtf8<Exercises>(text.toUtf8()); }

// Looks for the id and email in text that could not be read as a profile, by parsing it or, when
// that fails, by matching its opening characters. Both are required; one alone gives none.
std::optional<Identity> IdentityFromDamagedText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    Identity identity;
    if (const auto root = parseObject(utf8)) {
        // Valid JSON with a wrong kind elsewhere: the two members, if they have their kinds.
        std::string_view email;
        const auto id = Reader::member(*root, "id");
        const auto mail = Reader::member(*root, "email");
        // A wrong kind elsewhere, such as "xp":"many", does not matter on this route. The tests
        // stop at the first failure, so id and mail are dereferenced only when present.
        if (!id || !toInt(*id, identity.id) || !mail || mail->get_string().get(email) != simdjson::SUCCESS)
            return std::nullopt;
        identity.email = QString::fromUtf8(email.data(), static_cast<qsizetype>(email.size()));
    } else {
        // Cut short or garbled further on: the writer puts both first.
        static const QRegularExpression kLead(QStringLiteral(R"re(^\{"id":(-?[0-9]{1,10}),"email":"([^"\\\x00-\x1f]*)")re"));
        // Fits the opening just as ProfileToText writes it, so added spaces or another first key
        // give none. An email with a backslash escape, or cut before its closing quote, does not
        // match either, which avoids returning part of an address.
        const QRegularExpressionMatch m = kLead.match(text);
        bool inRange = false;
        if (!m.hasMatch())
            return std::nullopt;
        // The pattern admits ten digits, more than an int may hold: 9999999999 matches, but toInt
        // then sets inRange to false and the result is none.
        identity.id = m.captured(1).toInt(&inRange);
        identity.email = m.captured(2);
        if (!inRange)
            return std::nullopt;
    }
    // A new profile has id 0 and an empty email; these identify no learner, so they count as
    // nothing found.
    if (identity.id <= 0 || identity.email.isEmpty())
        return std::nullopt;
    return identity;
}

} // namespace RecordsJson
