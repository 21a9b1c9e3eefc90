#include "Vocabulary.h"

#include "AppDictionaries.h"
#include "Breadcrumbs.h"
#include "BuiltInResources.h"
#include "Languages.h"
#include "Player.h"
#include "RightToLeft.h"

#include "FastJson.h"

using FastJson::Document;
using FastJson::Node;
using FastJson::Type;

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

// The table's bytes stay alive in source for the texts decoded when read.
bool readTable(const QString& path, Document& doc, std::shared_ptr<const QByteArray>& source)
{
    auto bytes = BuiltInResources::Read(path);
    if (!bytes) {
        Breadcrumbs::Log(QStringLiteral("vocabulary resource missing: ") + path);
        return false;
    }
    source = std::make_shared<const QByteArray>(std::move(*bytes));
    if (!doc.Parse(*source) || doc.Root().type != Type::Object) {
        Breadcrumbs::Log(QStringLiteral("vocabulary resource unreadable: ") + path);
        return false;
    }
    return true;
}

QString text(const Node& n) { return Document::String(n); }

VocabularyText lazyText(const Node& n, const std::shared_ptr<const QByteArray>& source, bool rightToLeft = false)
{
    if (n.type != Type::String)
        return {};
    return VocabularyText::FromJson(source, n.text, n.escaped, rightToLeft);
}

int integer(const Node& n) { return n.type == Type::Number && n.integral ? n.integer : 0; }

// "drawable": 0 (or false) marks a word without a picture of its own; absent means drawable.
bool drawable(const Node& n)
{
    if (n.type == Type::Bool)
        return n.boolean;
    if (n.type == Type::Number)
        return n.number != 0.0;
    return true;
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
    Document doc;
    std::shared_ptr<const QByteArray> source;
    if (!readTable(vocabularyPath(), doc, source))
        return;
    const Node* array = doc.Member(doc.Root(), "list");
    if (!array || array->type != Type::Array)
        return;
    words.reserve(doc.ChildCount(*array));
    for (const Node* e = doc.FirstChild(*array); e; e = doc.Next(*e)) {
        VocabularyWord w;
        w.i = static_cast<int>(words.size()); // the id is the position in the table
        for (const Node* m = doc.FirstChild(*e); m; m = doc.Next(*m)) {
            const std::string_view k = m->key;
            if (k == "alien") w.alien = text(*m);
            else if (k == "native") w.native = text(*m);
            else if (k == "scr") w.scr = text(*m);
            else if (k == "localFile") w.localFile = integer(*m);
            else if (k == "exp1") w.exp1 = lazyText(*m, source);
            else if (k == "exp2") w.exp2 = lazyText(*m, source);
            else if (k == "exp1Native") w.exp1Native = lazyText(*m, source);
            else if (k == "exp2Native") w.exp2Native = lazyText(*m, source);
            else if (k == "mean") w.mean = lazyText(*m, source);
            else if (k == "meanNative") w.meanNative = lazyText(*m, source);
            else if (k == "lv") w.lv = text(*m);
            else if (k == "article") w.article = text(*m);
            else if (k == "drawable") w.drawable = drawable(*m);
        }
        words.push_back(std::move(w));
    }
}

void Vocabulary::TranslateContent()
{
    State& s = state();
    Document doc;
    std::shared_ptr<const QByteArray> source;
    if (!readTable(translationPath(), doc, source))
        return;
    const bool rtl = RightToLeft::IsRightToLeftLanguage(Player::profile.native);
    auto tr = [rtl](const Node& n) { return rtl ? RightToLeft::Convert(text(n)) : text(n); };

    TranslationList t;
    const Node& root = doc.Root();
    if (const Node* entries = doc.Member(root, "list"); entries && entries->type == Type::Array) {
        t.list.reserve(doc.ChildCount(*entries));
        for (const Node* e = doc.FirstChild(*entries); e; e = doc.Next(*e)) {
            Translation x;
            for (const Node* m = doc.FirstChild(*e); m; m = doc.Next(*m)) {
                const std::string_view k = m->key;
                if (k == "native") x.native = tr(*m);
                else if (k == "exp1Native") x.exp1Native = lazyText(*m, source, rtl);
                else if (k == "exp2Native") x.exp2Native = lazyText(*m, source, rtl);
                else if (k == "meanNative") x.meanNative = lazyText(*m, source, rtl);
            }
            t.list.push_back(std::move(x));
        }
    }
    auto named = [&](const char* key, auto& out) {
        const Node* list = doc.Member(root, key);
        if (!list || list->type != Type::Array)
            return;
        for (const Node* e = doc.FirstChild(*list); e; e = doc.Next(*e)) {
            const Node* id = doc.Member(*e, "id");
            const Node* name = doc.Member(*e, "name");
            out.push_back({id ? integer(*id) : 0, name ? tr(*name) : QString()});
        }
    };
    named("categoryList", t.categoryList);
    named("subtitleList", t.subtitleList);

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
