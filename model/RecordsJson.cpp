#include "RecordsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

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

void read(const QJsonObject& o, QLatin1StringView key, int& out)
{
    const QJsonValue v = o.value(key);
    if (v.isDouble())
        out = v.toInt(out); // a fraction or an out-of-range number keeps the default
}

void read(const QJsonObject& o, QLatin1StringView key, bool& out)
{
    const QJsonValue v = o.value(key);
    if (v.isBool())
        out = v.toBool();
}

void read(const QJsonObject& o, QLatin1StringView key, float& out)
{
    const QJsonValue v = o.value(key);
    if (v.isDouble())
        out = static_cast<float>(v.toDouble());
}

void read(const QJsonObject& o, QLatin1StringView key, QString& out)
{
    const QJsonValue v = o.value(key);
    if (v.isString())
        out = v.toString();
}

void read(const QJsonObject& o, QLatin1StringView key, std::vector<int>& out)
{
    const QJsonValue v = o.value(key);
    if (!v.isArray())
        return;
    const QJsonArray a = v.toArray();
    out.clear();
    out.reserve(a.size());
    for (const QJsonValue& e : a)
        if (e.isDouble())
            out.push_back(e.toInt());
}

QJsonObject objectAt(const QJsonObject& o, QLatin1StringView key, bool& present)
{
    const QJsonValue v = o.value(key);
    present = v.isObject();
    return v.toObject();
}

void read(const QJsonObject& o, QLatin1StringView key, std::vector<LessonWord>& out)
{
    const QJsonValue v = o.value(key);
    if (!v.isArray())
        return;
    const QJsonArray a = v.toArray();
    out.clear();
    out.reserve(a.size());
    for (const QJsonValue& e : a) {
        if (!e.isObject())
            continue;
        const QJsonObject w = e.toObject();
        LessonWord word;
        bool hasId = false;
        for (auto it = w.constBegin(); it != w.constEnd(); ++it) {
            const QString k = it.key();
            if (k.size() != 1 || !it.value().isDouble())
                continue;
            const int value = it.value().toInt(INT32_MIN);
            if (value == INT32_MIN)
                continue;
            switch (k.at(0).unicode()) {
            case 'i': word.i = value; hasId = true; break;
            case 'd': word.d = value; break;
            case 'r': word.r = value; break;
            case 'n': word.n = value; break;
            default: break;
            }
        }
        // A word without its id names no vocabulary entry: left out.
        if (hasId)
            out.push_back(word);
    }
}

template <typename Row, typename F>
void readRows(const QJsonObject& o, QLatin1StringView key, std::vector<Row>& out, F&& fill)
{
    const QJsonValue v = o.value(key);
    if (!v.isArray())
        return;
    const QJsonArray a = v.toArray();
    out.clear();
    for (const QJsonValue& e : a) {
        if (!e.isObject())
            continue;
        const QJsonObject r = e.toObject();
        Row row;
        read(r, QLatin1StringView("date"), row.date);
        fill(r, row);
        out.push_back(std::move(row));
    }
}

using L = QLatin1StringView;

void read(const QJsonObject& o, LevelData& l)
{
    read(o, L("level"), l.level);
    read(o, L("wordAmountA1"), l.wordAmountA1);
    read(o, L("wordAmountA2"), l.wordAmountA2);
    read(o, L("wordAmountB1"), l.wordAmountB1);
    read(o, L("wordAmountB2"), l.wordAmountB2);
    read(o, L("wordAmountC1"), l.wordAmountC1);
    read(o, L("isCustomLevel"), l.isCustomLevel);
}

void read(const QJsonObject& o, NewWords& n)
{
    read(o, L("frequency"), n.frequency);
    read(o, L("lastUse"), n.lastUse);
}

void read(const QJsonObject& o, Mistakes& m)
{
    const QJsonValue v = o.value(L("list"));
    if (v.isArray()) {
        m.list.clear();
        for (const QJsonValue& e : v.toArray()) {
            if (!e.isObject())
                continue;
            Mistake x;
            read(e.toObject(), L("wordId"), x.wordId);
            read(e.toObject(), L("questionMode"), x.questionMode);
            m.list.push_back(x);
        }
    }
    read(o, L("maxAmount"), m.maxAmount);
}

void read(const QJsonObject& o, PremiumTest& t)
{
    read(o, L("currentScore"), t.currentScore);
    read(o, L("highScore"), t.highScore);
    readRows(o, L("dailyStats"), t.dailyStats, [](const QJsonObject& r, DailyF& x) { read(r, L("highScore"), x.highScore); });
    readRows(o, L("monthlyStats"), t.monthlyStats,
             [](const QJsonObject& r, MonthlyF& x) { read(r, L("highScore"), x.highScore); });
}

void read(const QJsonObject& o, GameSettings& g)
{
    bool present = false;
    read(o, L("gameVoice"), g.gameVoice);
    read(o, L("gamePronunciation"), g.gamePronunciation);
    read(o, L("exercise_amount"), g.exercise_amount);
    read(o, L("isExerciseCountdownEnabled"), g.isExerciseCountdownEnabled);
    read(o, L("exercise_size"), g.exercise_size);
    if (const QJsonObject x = objectAt(o, L("levelData"), present); present)
        read(x, g.levelData);
    read(o, L("full_energy"), g.full_energy);
    read(o, L("remind_exercises"), g.remind_exercises);
    read(o, L("remind_morning"), g.remind_morning);
    read(o, L("remind_daytime"), g.remind_daytime);
    read(o, L("remind_evening"), g.remind_evening);
    read(o, L("remind_weekly"), g.remind_weekly);
    if (const QJsonObject x = objectAt(o, L("newWords"), present); present)
        read(x, g.newWords);
    read(o, L("crowns"), g.crowns);
    read(o, L("hearts"), g.hearts);
    read(o, L("crystals"), g.crystals);
    read(o, L("isFreeRefillUsed"), g.isFreeRefillUsed);
    read(o, L("isFirstMistake"), g.isFirstMistake);
    read(o, L("showQuestionWord"), g.showQuestionWord);
    read(o, L("isUnlimitedMode"), g.isUnlimitedMode);
    if (const QJsonObject x = objectAt(o, L("mistakes"), present); present)
        read(x, g.mistakes);
    if (const QJsonObject x = objectAt(o, L("premiumTest"), present); present)
        read(x, g.premiumTest);
}

void read(const QJsonObject& o, UserStats& s)
{
    readRows(o, L("goalStats"), s.goalStats, [](const QJsonObject& r, Goal& x) {
        read(r, L("taskDone"), x.taskDone);
        read(r, L("isGoalDone"), x.isGoalDone);
    });
    readRows(o, L("dailyStats"), s.dailyStats, [](const QJsonObject& r, Daily& x) { read(r, L("repeats"), x.repeats); });
    readRows(o, L("monthlyStats"), s.monthlyStats,
             [](const QJsonObject& r, Monthly& x) { read(r, L("repeats"), x.repeats); });
}

void read(const QJsonObject& o, Dictionaries& d)
{
    const QJsonValue v = o.value(L("list"));
    if (!v.isArray())
        return;
    d.list.clear();
    for (const QJsonValue& e : v.toArray()) {
        if (!e.isObject())
            continue;
        const QJsonObject x = e.toObject();
        Dictionary dic;
        read(x, L("wordIds"), dic.wordIds);
        read(x, L("name"), dic.name);
        read(x, L("id"), dic.id);
        read(x, L("subjectDictionaryId"), dic.subjectDictionaryId);
        d.list.push_back(std::move(dic));
    }
}

std::optional<QJsonObject> parseObject(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return doc.object();
}

// A present top-level key must have its kind; anything else marks the text as damaged.
bool topLevelKindsMatch(const QJsonObject& o)
{
    struct Expect {
        const char* key;
        QJsonValue::Type type;
    };
    static const Expect kExpect[] = {
        {"id", QJsonValue::Double},           {"email", QJsonValue::String},
        {"name", QJsonValue::String},         {"alien", QJsonValue::String},
        {"native", QJsonValue::String},       {"streak", QJsonValue::Double},
        {"xp", QJsonValue::Double},           {"totalRepeats", QJsonValue::Double},
        {"gameSettings", QJsonValue::Object}, {"userWords", QJsonValue::Object},
        {"userStats", QJsonValue::Object},    {"friendList", QJsonValue::Array},
        {"userDictionaries", QJsonValue::Object},
    };
    for (const Expect& e : kExpect) {
        const QJsonValue v = o.value(QLatin1StringView(e.key));
        if (!v.isUndefined() && v.type() != e.type)
            return false;
    }
    return true;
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

QString ProfileToText(const Profile& p) { return QString::fromStdString(ToJson(p).dump()); }

QString ExercisesToText(const Exercises& e) { return QString::fromStdString(ToJson(e).dump()); }

std::optional<Profile> ProfileFromText(const QString& text)
{
    const auto parsed = parseObject(text);
    if (!parsed || !topLevelKindsMatch(*parsed))
        return std::nullopt;
    const QJsonObject& o = *parsed;
    Profile p;
    bool present = false;
    read(o, L("id"), p.id);
    read(o, L("email"), p.email);
    read(o, L("name"), p.name);
    read(o, L("alien"), p.alien);
    read(o, L("native"), p.native);
    read(o, L("streak"), p.streak);
    read(o, L("xp"), p.xp);
    read(o, L("totalRepeats"), p.totalRepeats);
    if (const QJsonObject x = objectAt(o, L("gameSettings"), present); present)
        read(x, p.gameSettings);
    if (const QJsonObject x = objectAt(o, L("userWords"), present); present)
        read(x, L("list"), p.userWords.list);
    if (const QJsonObject x = objectAt(o, L("userStats"), present); present)
        read(x, p.userStats);
    read(o, L("friendList"), p.friendList);
    if (const QJsonObject x = objectAt(o, L("userDictionaries"), present); present)
        read(x, p.userDictionaries);
    return p;
}

std::optional<Exercises> ExercisesFromText(const QString& text)
{
    const auto parsed = parseObject(text);
    if (!parsed)
        return std::nullopt;
    const QJsonValue list = parsed->value(L("exerciseList"));
    if (!list.isUndefined() && !list.isArray())
        return std::nullopt;
    Exercises out;
    for (const QJsonValue& e : list.toArray()) {
        if (!e.isObject())
            continue;
        const QJsonObject x = e.toObject();
        Exercise ex;
        read(x, L("wordList"), ex.wordList);
        read(x, L("isFinished"), ex.isFinished);
        read(x, L("accuracyRate"), ex.accuracyRate);
        read(x, L("title"), ex.title);
        read(x, L("exerciseType"), ex.exerciseType);
        out.exerciseList.push_back(std::move(ex));
    }
    return out;
}

} // namespace RecordsJson
