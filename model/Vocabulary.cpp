#include "Vocabulary.h"

#include "AppDictionaries.h"
#include "Breadcrumbs.h"
#include "BuiltInResources.h"
#include "Languages.h"
#include "Player.h"
#include "RightToLeft.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct State {
    bool loaded = false;
    bool loading = false;
    VocabularyWordList vocabularyWordList;
    TranslationList translation;
    std::vector<int> wordsBySubtitleId;
};

State& state()
{
    static State s;
    return s;
}

QString vocabularyPath()
{
    return QStringLiteral("Vocabulary/") + LanguageConfig::learningLanguage + u'/' + Player::profile.alien
        + QStringLiteral("_vocabulary");
}

QString translationPath()
{
    return QStringLiteral("Vocabulary/") + LanguageConfig::learningLanguage + u'/' + Player::profile.native;
}

std::optional<QJsonObject> readObject(const QString& path)
{
    const auto bytes = BuiltInResources::Read(path);
    if (!bytes) {
        Breadcrumbs::Log(QStringLiteral("vocabulary resource missing: ") + path);
        return std::nullopt;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        Breadcrumbs::Log(QStringLiteral("vocabulary resource unreadable: ") + path + QStringLiteral(" ")
                         + error.errorString());
        return std::nullopt;
    }
    return doc.object();
}

// Reads the string fields of an object in one pass over its members.
template <typename F> void forEachMember(const QJsonObject& o, F&& f)
{
    for (auto it = o.constBegin(); it != o.constEnd(); ++it)
        f(it.key(), it.value());
}
} // namespace

std::vector<VocabularyWord>& Vocabulary::list()
{
    EnsureLoaded();
    return state().vocabularyWordList.list;
}

const TranslationList& Vocabulary::translation()
{
    EnsureLoaded();
    return state().translation;
}

const std::vector<int>& Vocabulary::wordsBySubtitleId()
{
    EnsureLoaded();
    return state().wordsBySubtitleId;
}

void Vocabulary::EnsureLoaded()
{
    State& s = state();
    if (s.loaded || s.loading)
        return;
    s.loading = true;
    LoadWordsFromJson();
    TranslateContent();
    SplitWordsBySubtitle();
    s.loading = false;
    s.loaded = true;
}

void Vocabulary::LoadWordsFromJson()
{
    auto& words = state().vocabularyWordList.list;
    words.clear();
    const auto root = readObject(vocabularyPath());
    if (!root)
        return;
    const QJsonArray array = root->value(QLatin1String("list")).toArray();
    words.reserve(array.size());
    for (const QJsonValue& value : array) {
        VocabularyWord w;
        w.i = static_cast<int>(words.size()); // the id is the position in the table
        forEachMember(value.toObject(), [&w](const QString& key, const QJsonValue& v) {
            if (key == QLatin1String("alien")) w.alien = v.toString();
            else if (key == QLatin1String("native")) w.native = v.toString();
            else if (key == QLatin1String("scr")) w.scr = v.toString();
            else if (key == QLatin1String("localFile")) w.localFile = v.toInt();
            else if (key == QLatin1String("exp1")) w.exp1 = v.toString();
            else if (key == QLatin1String("exp2")) w.exp2 = v.toString();
            else if (key == QLatin1String("exp1Native")) w.exp1Native = v.toString();
            else if (key == QLatin1String("exp2Native")) w.exp2Native = v.toString();
            else if (key == QLatin1String("mean")) w.mean = v.toString();
            else if (key == QLatin1String("meanNative")) w.meanNative = v.toString();
            else if (key == QLatin1String("lv")) w.lv = v.toString();
            else if (key == QLatin1String("article")) w.article = v.toString();
        });
        words.push_back(std::move(w));
    }
}

void Vocabulary::TranslateContent()
{
    State& s = state();
    const auto root = readObject(translationPath());
    if (!root)
        return;
    const bool rtl = RightToLeft::IsRightToLeftLanguage(Player::profile.native);
    auto text = [rtl](const QJsonValue& v) { return rtl ? RightToLeft::Convert(v.toString()) : v.toString(); };

    TranslationList t;
    const QJsonArray entries = root->value(QLatin1String("list")).toArray();
    t.list.reserve(entries.size());
    for (const QJsonValue& value : entries) {
        Translation tr;
        forEachMember(value.toObject(), [&](const QString& key, const QJsonValue& v) {
            if (key == QLatin1String("native")) tr.native = text(v);
            else if (key == QLatin1String("exp1Native")) tr.exp1Native = text(v);
            else if (key == QLatin1String("exp2Native")) tr.exp2Native = text(v);
            else if (key == QLatin1String("meanNative")) tr.meanNative = text(v);
        });
        t.list.push_back(std::move(tr));
    }
    for (const QJsonValue& value : root->value(QLatin1String("categoryList")).toArray()) {
        const QJsonObject o = value.toObject();
        t.categoryList.push_back({o.value(QLatin1String("id")).toInt(), text(o.value(QLatin1String("name")))});
    }
    for (const QJsonValue& value : root->value(QLatin1String("subtitleList")).toArray()) {
        const QJsonObject o = value.toObject();
        t.subtitleList.push_back({o.value(QLatin1String("id")).toInt(), text(o.value(QLatin1String("name")))});
    }

    // Words beyond the end of the table keep their texts; extra entries are ignored.
    auto& words = s.vocabularyWordList.list;
    const size_t n = std::min(words.size(), t.list.size());
    for (size_t k = 0; k < n; ++k) {
        words[k].native = t.list[k].native;
        words[k].meanNative = t.list[k].meanNative;
        words[k].exp1Native = t.list[k].exp1Native;
        words[k].exp2Native = t.list[k].exp2Native;
    }
    for (AppDictionary& d : AppDictionaries::list()) {
        for (const TranslationCategory& c : t.categoryList)
            if (c.id == d.categoryId) {
                d.category = c.name;
                break;
            }
        for (const TranslationSubtitle& st : t.subtitleList)
            if (st.id == d.titleId) {
                d.title = st.name;
                break;
            }
    }
    s.translation = std::move(t);
}

void Vocabulary::SplitWordsBySubtitle()
{
    State& s = state();
    s.wordsBySubtitleId.assign(s.vocabularyWordList.list.size(), 0);
    for (const AppDictionary& d : AppDictionaries::list())
        for (int id : d.wordIds)
            if (id >= 0 && id < static_cast<int>(s.wordsBySubtitleId.size()))
                s.wordsBySubtitleId[id] = d.titleId;
}

std::vector<VocabularyWord> Vocabulary::GetNewWords(std::map<QString, int>& quota)
{
    const auto& words = list();
    std::vector<VocabularyWord> result;
    int sum = 0;
    for (const auto& kv : quota)
        sum += kv.second;

    std::vector<bool> owned(words.size(), false);
    for (const LessonWord& w : Player::profile.userWords.list)
        if (w.i >= 0 && w.i < static_cast<int>(owned.size()))
            owned[w.i] = true;

    const QString c1 = QStringLiteral("C1");
    for (const VocabularyWord& w : words) {
        if (owned[w.i])
            continue;
        auto it = quota.find(w.lv == QLatin1String("C2") ? c1 : w.lv);
        if (it != quota.end() && it->second >= 1) {
            --it->second;
            result.push_back(w);
            continue;
        }
        if (static_cast<int>(result.size()) >= sum)
            break;
    }
    return result;
}

std::vector<VocabularyWord> Vocabulary::SearchWordByAlpha(const QString& alpha)
{
    constexpr size_t kMax = 20;
    const auto& words = list();
    std::vector<VocabularyWord> result;
    for (const VocabularyWord& w : words) {
        if (result.size() >= kMax)
            return result;
        if (w.alien.contains(alpha, Qt::CaseSensitive))
            result.push_back(w);
    }
    // A word whose two texts both match is listed once from each pass.
    for (const VocabularyWord& w : words) {
        if (result.size() >= kMax)
            break;
        if (w.native.contains(alpha, Qt::CaseSensitive))
            result.push_back(w);
    }
    return result;
}

const VocabularyWord* Vocabulary::SearchWordById(int id)
{
    const auto& words = list();
    if (id < 0 || id >= static_cast<int>(words.size()))
        return nullptr;
    return &words[id];
}

int Vocabulary::GetWordSubtitleId(int wordId)
{
    const auto& index = wordsBySubtitleId();
    if (wordId < 0 || wordId >= static_cast<int>(index.size()))
        return 0;
    return index[wordId];
}

void Vocabulary::ResetForTests() { state() = State(); }
