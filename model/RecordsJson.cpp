#include "RecordsJson.h"

#include "FastJson.h"

#include <charconv>
#include <cstdlib>

using nlohmann::ordered_json;

namespace RecordsJson {

namespace {

// ---- writing ----------------------------------------------------------------

std::string str(const QString& s) { return s.toStdString(); }

// The shortest decimal text of the float, so "0.1" stays "0.1" and reads back equal.
double floatForJson(float f)
{
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, f);
    *res.ptr = '\0';
    return std::strtod(buf, nullptr);
}

ordered_json ToJson(const LessonWord& w)
{
    ordered_json o;
    o["i"] = w.i;
    o["d"] = w.d;
    o["r"] = w.r;
    o["n"] = w.n;
    return o;
}

ordered_json WordArray(const std::vector<LessonWord>& words)
{
    ordered_json a = ordered_json::array();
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

using FastJson::Document;
using FastJson::Node;
using FastJson::Type;

struct Reader {
    const Document& doc;

    const Node* member(const Node& o, std::string_view key) const { return doc.Member(o, key); }

    void read(const Node& o, std::string_view key, int& out) const
    {
        const Node* v = member(o, key);
        if (v && v->type == Type::Number && v->integral) // a fraction or an out-of-range number keeps the default
            out = v->integer;
    }
    void read(const Node& o, std::string_view key, bool& out) const
    {
        const Node* v = member(o, key);
        if (v && v->type == Type::Bool)
            out = v->boolean;
    }
    void read(const Node& o, std::string_view key, float& out) const
    {
        const Node* v = member(o, key);
        if (v && v->type == Type::Number)
            out = static_cast<float>(v->number);
    }
    void read(const Node& o, std::string_view key, QString& out) const
    {
        const Node* v = member(o, key);
        if (v && v->type == Type::String)
            out = Document::String(*v);
    }
    void read(const Node& o, std::string_view key, std::vector<int>& out) const
    {
        const Node* v = member(o, key);
        if (!v || v->type != Type::Array)
            return;
        out.clear();
        for (const Node* e = doc.FirstChild(*v); e; e = doc.Next(*e))
            if (e->type == Type::Number && e->integral)
                out.push_back(e->integer);
    }
    // The member if it is an object, else nullptr (the record keeps its defaults).
    const Node* object(const Node& o, std::string_view key) const
    {
        const Node* v = member(o, key);
        return v && v->type == Type::Object ? v : nullptr;
    }
    // Calls f for each object element of the array member; false when there is no array.
    template <typename F> bool eachObject(const Node& o, std::string_view key, F&& f) const
    {
        const Node* v = member(o, key);
        if (!v || v->type != Type::Array)
            return false;
        for (const Node* e = doc.FirstChild(*v); e; e = doc.Next(*e))
            if (e->type == Type::Object)
                f(*e);
        return true;
    }

    void readWords(const Node& o, std::string_view key, std::vector<LessonWord>& out) const
    {
        const Node* v = member(o, key);
        if (!v || v->type != Type::Array)
            return;
        out.clear();
        out.reserve(doc.ChildCount(*v));
        for (const Node* e = doc.FirstChild(*v); e; e = doc.Next(*e)) {
            if (e->type != Type::Object)
                continue;
            LessonWord word;
            bool hasId = false;
            for (const Node* m = doc.FirstChild(*e); m; m = doc.Next(*m)) {
                if (m->key.size() != 1 || m->type != Type::Number || !m->integral)
                    continue;
                switch (m->key[0]) {
                case 'i': word.i = m->integer; hasId = true; break;
                case 'd': word.d = m->integer; break;
                case 'r': word.r = m->integer; break;
                case 'n': word.n = m->integer; break;
                default: break;
                }
            }
            // A word without its id names no vocabulary entry: left out.
            if (hasId)
                out.push_back(word);
        }
    }

    template <typename Row, typename F> void readRows(const Node& o, std::string_view key, std::vector<Row>& out, F&& fill) const
    {
        std::vector<Row> rows;
        if (!eachObject(o, key, [&](const Node& r) {
                Row row;
                read(r, "date", row.date);
                fill(r, row);
                rows.push_back(std::move(row));
            }))
            return;
        out = std::move(rows);
    }

    void read(const Node& o, LevelData& l) const
    {
        read(o, "level", l.level);
        read(o, "wordAmountA1", l.wordAmountA1);
        read(o, "wordAmountA2", l.wordAmountA2);
        read(o, "wordAmountB1", l.wordAmountB1);
        read(o, "wordAmountB2", l.wordAmountB2);
        read(o, "wordAmountC1", l.wordAmountC1);
        read(o, "isCustomLevel", l.isCustomLevel);
    }

    void read(const Node& o, Mistakes& m) const
    {
        std::vector<Mistake> list;
        if (eachObject(o, "list", [&](const Node& e) {
                Mistake x;
                read(e, "wordId", x.wordId);
                read(e, "questionMode", x.questionMode);
                list.push_back(x);
            }))
            m.list = std::move(list);
        read(o, "maxAmount", m.maxAmount);
    }

    void read(const Node& o, PremiumTest& t) const
    {
        read(o, "currentScore", t.currentScore);
        read(o, "highScore", t.highScore);
        readRows(o, "dailyStats", t.dailyStats, [this](const Node& r, DailyF& x) { read(r, "highScore", x.highScore); });
        readRows(o, "monthlyStats", t.monthlyStats, [this](const Node& r, MonthlyF& x) { read(r, "highScore", x.highScore); });
    }

    void read(const Node& o, GameSettings& g) const
    {
        read(o, "gameVoice", g.gameVoice);
        read(o, "gamePronunciation", g.gamePronunciation);
        read(o, "exercise_amount", g.exercise_amount);
        read(o, "isExerciseCountdownEnabled", g.isExerciseCountdownEnabled);
        read(o, "exercise_size", g.exercise_size);
        if (const Node* x = object(o, "levelData"))
            read(*x, g.levelData);
        read(o, "full_energy", g.full_energy);
        read(o, "remind_exercises", g.remind_exercises);
        read(o, "remind_morning", g.remind_morning);
        read(o, "remind_daytime", g.remind_daytime);
        read(o, "remind_evening", g.remind_evening);
        read(o, "remind_weekly", g.remind_weekly);
        if (const Node* x = object(o, "newWords")) {
            read(*x, "frequency", g.newWords.frequency);
            read(*x, "lastUse", g.newWords.lastUse);
        }
        read(o, "crowns", g.crowns);
        read(o, "hearts", g.hearts);
        read(o, "crystals", g.crystals);
        read(o, "isFreeRefillUsed", g.isFreeRefillUsed);
        read(o, "isFirstMistake", g.isFirstMistake);
        read(o, "showQuestionWord", g.showQuestionWord);
        read(o, "isUnlimitedMode", g.isUnlimitedMode);
        if (const Node* x = object(o, "mistakes"))
            read(*x, g.mistakes);
        if (const Node* x = object(o, "premiumTest"))
            read(*x, g.premiumTest);
    }

    void read(const Node& o, UserStats& s) const
    {
        readRows(o, "goalStats", s.goalStats, [this](const Node& r, Goal& x) {
            read(r, "taskDone", x.taskDone);
            read(r, "isGoalDone", x.isGoalDone);
        });
        readRows(o, "dailyStats", s.dailyStats, [this](const Node& r, Daily& x) { read(r, "repeats", x.repeats); });
        readRows(o, "monthlyStats", s.monthlyStats, [this](const Node& r, Monthly& x) { read(r, "repeats", x.repeats); });
    }

    void read(const Node& o, Dictionaries& d) const
    {
        std::vector<Dictionary> list;
        if (eachObject(o, "list", [&](const Node& x) {
                Dictionary dic;
                read(x, "wordIds", dic.wordIds);
                read(x, "name", dic.name);
                read(x, "id", dic.id);
                read(x, "subjectDictionaryId", dic.subjectDictionaryId);
                list.push_back(std::move(dic));
            }))
            d.list = std::move(list);
    }
};

// A present top-level key must have its kind; anything else marks the text as damaged.
bool topLevelKindsMatch(const Document& doc)
{
    struct Expect {
        std::string_view key;
        Type type;
    };
    static const Expect kExpect[] = {
        {"id", Type::Number},           {"email", Type::String},    {"name", Type::String},
        {"alien", Type::String},        {"native", Type::String},   {"streak", Type::Number},
        {"xp", Type::Number},           {"totalRepeats", Type::Number}, {"gameSettings", Type::Object},
        {"userWords", Type::Object},    {"userStats", Type::Object}, {"friendList", Type::Array},
        {"userDictionaries", Type::Object},
    };
    for (const Expect& e : kExpect) {
        const Node* v = doc.Member(doc.Root(), e.key);
        if (v && v->type != e.type)
            return false;
    }
    return true;
}

// ---- streaming writer ---------------------------------------------------------
// Writes the same text as ToJson(...).dump(), without building the tree: the profile's
// word list is long and is saved after every change.

class Writer {
public:
    std::string out;

    void raw(std::string_view s) { out.append(s); }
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
    void close(char c)
    {
        out += c;
        first_ = false;
    }
    void value(int v)
    {
        comma();
        char buf[16];
        auto res = std::to_chars(buf, buf + sizeof buf, v);
        out.append(buf, res.ptr);
    }
    void value(bool v)
    {
        comma();
        out.append(v ? "true" : "false");
    }
    void value(float f)
    {
        comma();
        out.append(ordered_json(floatForJson(f)).dump());
    }
    void value(const QString& s)
    {
        comma();
        const QByteArray utf8 = s.toUtf8();
        out += '"';
        for (char c : utf8) {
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
    void words(std::string_view k, const std::vector<LessonWord>& list)
    {
        key(k);
        open('[');
        out.reserve(out.size() + list.size() * 28);
        for (const LessonWord& w : list) {
            open('{');
            field("i", w.i);
            field("d", w.d);
            field("r", w.r);
            field("n", w.n);
            close('}');
        }
        close(']');
    }

private:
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
    bool first_ = true;
    bool pendingValue_ = false;
};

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

std::optional<Profile> ProfileFromText(const QString& text)
{
    Document doc;
    if (!doc.Parse(text.toUtf8()) || doc.Root().type != Type::Object || !topLevelKindsMatch(doc))
        return std::nullopt;
    const Reader r{doc};
    const Node& o = doc.Root();
    Profile p;
    r.read(o, "id", p.id);
    r.read(o, "email", p.email);
    r.read(o, "name", p.name);
    r.read(o, "alien", p.alien);
    r.read(o, "native", p.native);
    r.read(o, "streak", p.streak);
    r.read(o, "xp", p.xp);
    r.read(o, "totalRepeats", p.totalRepeats);
    if (const Node* x = r.object(o, "gameSettings"))
        r.read(*x, p.gameSettings);
    if (const Node* x = r.object(o, "userWords"))
        r.readWords(*x, "list", p.userWords.list);
    if (const Node* x = r.object(o, "userStats"))
        r.read(*x, p.userStats);
    r.read(o, "friendList", p.friendList);
    if (const Node* x = r.object(o, "userDictionaries"))
        r.read(*x, p.userDictionaries);
    return p;
}

std::optional<Exercises> ExercisesFromText(const QString& text)
{
    Document doc;
    if (!doc.Parse(text.toUtf8()) || doc.Root().type != Type::Object)
        return std::nullopt;
    const Reader r{doc};
    const Node* list = doc.Member(doc.Root(), "exerciseList");
    if (list && list->type != Type::Array)
        return std::nullopt;
    Exercises out;
    r.eachObject(doc.Root(), "exerciseList", [&](const Node& x) {
        Exercise ex;
        r.readWords(x, "wordList", ex.wordList);
        r.read(x, "isFinished", ex.isFinished);
        r.read(x, "accuracyRate", ex.accuracyRate);
        r.read(x, "title", ex.title);
        r.read(x, "exerciseType", ex.exerciseType);
        out.exerciseList.push_back(std::move(ex));
    });
    return out;
}

} // namespace RecordsJson
