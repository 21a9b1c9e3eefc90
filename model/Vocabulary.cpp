/*
 * Loads the word table of the learning language from built-in JSON, lays the texts of the
 * learner's native language over it and answers lookups on the result. The accessors load on first
 * use, in the order words, translation, subtitle index, and everything is kept in one static
 * State. A word's id is its position in the table, so lookups index the vectors directly. A table
 * that is missing or unreadable is logged and does not stop the rest of the load.
 */
#include "Vocabulary.h"

#include "AppDictionaries.h"
#include "Breadcrumbs.h"
#include "BuiltInResources.h"
#include "Languages.h"
#include "Player.h"
#include "RightToLeft.h"

#include "FastJson.h"

#include <algorithm>
#include <cstring>
#include <utility>

using FastJson::Reader;
using FastJson::Type;
using FastJson::Value;

namespace {
struct State {
    bool loaded = false;
    // True while EnsureLoaded runs, so an accessor called during the load returns the partly
    // filled state instead of starting the load again.
    bool loading = false;
    VocabularyWordList vocabularyWordList;
    TranslationList translation;
    // Indexed by word id; 0 means that no dictionary lists the word.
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

// The table's bytes, kept alive by the texts decoded when read; nullptr when missing.
std::shared_ptr<const QByteArray> readTable(const QString& path)
{
    auto bytes = BuiltInResources::Map(path);
    if (!bytes)
        Breadcrumbs::Log(QStringLiteral("vocabulary resource missing: ") + path);
    return bytes;
}

void logUnreadable(const QString& path) { Breadcrumbs::Log(QStringLiteral("vocabulary resource unreadable: ") + path); }

std::string_view view(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

// Entries a table can hold at most: each is an object.
size_t objectsAtMost(std::string_view text)
{
    // Counts opening braces, including the root's and those inside strings, so a root with a list
    // of two objects gives 3. The result only goes to reserve, where a wrong count costs memory or
    // a reallocation but no correctness.
    size_t count = 0;
    for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '{', text.data() + text.size() - p)));
         ++p)
        ++count;
    return count;
}

// The root object's members, each handed to onMember, which reads its value; false when the
// text is not one complete JSON object.
template <typename OnMember> bool readRoot(Reader& r, OnMember&& onMember)
{
    if (!r.EnterObject())
        return false;
    std::string_view key;
    while (r.NextMember(key))
        if (!onMember(key))
            return false;
    return r.Finish();
}

// The array the reader stands at, one entry an element: onEntry() starts it, then onField(key,
// value) for each member of an object element (other elements are entries without fields).
// Anything else than an array is skipped.
template <typename OnEntry, typename OnField> bool readEntries(Reader& r, OnEntry&& onEntry, OnField&& onField)
{
    if (r.Peek() != Type::Array)
        return r.Skip();
    r.EnterArray();
    std::string_view key;
    Value v;
    while (r.NextElement()) {
        // Called before the element's kind is checked, so an element that is not an object still
        // takes up a position. Word ids and the pairing of words with translations both depend on
        // that.
        onEntry();
        if (r.Peek() != Type::Object) {
            if (!r.Skip())
                return false;
            continue;
        }
        r.EnterObject();
        while (r.NextMember(key)) {
            if (!r.Read(v))
                return false;
            onField(key, v);
        }
    }
    // The loop ends on a parse error as well as at the end of the array; this tells the two apart.
    return !r.Failed();
}

QString text(const Value& v) { return FastJson::Decode(v); }

// A string value kept small until it is used (anything else reads back as null).
class RawText {
public:
    RawText() = default;
    explicit RawText(const Value& v)
        : m_data(v.type == Type::String ? v.text.data() : nullptr)
        , m_size(static_cast<uint32_t>(v.text.size()))
        , m_escaped(v.escaped)
    {
    }
    Value value() const
    {
        Value v;
        if (m_data) {
            v.type = Type::String;
            v.text = std::string_view(m_data, m_size);
            v.escaped = m_escaped;
        }
        return v;
    }

private:
    // Points into the table's bytes, so a RawText must not outlive the source it was read from.
    // Null stands for a value that was not a string.
    const char* m_data = nullptr;
    uint32_t m_size = 0;
    bool m_escaped = false;
};

// Texts with a few values over the whole table (levels, articles) share one string each.
class SharedTexts {
public:
    QString operator()(const Value& v)
    {
        if (v.type != Type::String || v.escaped)
            return text(v);
        for (const auto& [raw, s] : m_seen)
            if (raw == v.text)
                return s;
        QString s = text(v);
        // Once kMax different texts are remembered, further ones are decoded each time: still
        // correct, but no longer shared.
        if (m_seen.size() < kMax)
            m_seen.emplace_back(v.text, s);
        return s;
    }

private:
    static constexpr size_t kMax = 16;
    // The keys are views into the table's bytes, so the cache must not outlive the table.
    std::vector<std::pair<std::string_view, QString>> m_seen;
};

// The source goes along with the view because decoding happens later, when the local pointer of
// the load is gone.
VocabularyText lazyText(const Value& v, const std::shared_ptr<const QByteArray>& source, bool rightToLeft = false)
{
    if (v.type != Type::String || v.text.empty())
        return {};
    return VocabularyText::FromJson(source, v.text, v.escaped, rightToLeft);
}

// Anything but a whole number becomes 0: 3 gives 3, while 3.5 or a quoted "3" gives 0.
int integer(const Value& v) { return v.type == Type::Number && v.integral ? v.integer : 0; }

// "drawable": 0 (or false) marks a word without a picture of its own; absent means drawable.
bool drawable(const Value& v)
{
    if (v.type == Type::Bool)
        return v.boolean;
    if (v.type == Type::Number)
        return v.number != 0.0;
    // Null and strings end up here too, so only an explicit false or 0 clears the flag.
    return true;
}
} // namespace

// The reference is writable, but adding, removing or reordering words breaks the rule that word k
// has id k, on which SearchWordById, GetNewWords and the subtitle index rely.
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
    // The order matters: TranslateContent writes into the words loaded here, and
    // SplitWordsBySubtitle sizes its index by their number.
    LoadWordsFromJson();
    TranslateContent();
    SplitWordsBySubtitle();
    s.loading = false;
    // Set even when a table was missing or unreadable, so a failed load is not repeated on each
    // access.
    s.loaded = true;
}

void Vocabulary::LoadWordsFromJson()
{
    auto& words = state().vocabularyWordList.list;
    words.clear();
    const QString path = vocabularyPath();
    const auto source = readTable(path);
    if (!source)
        return;
    words.reserve(objectsAtMost(view(*source)));
    SharedTexts level, article;
    bool listSeen = false;
    Reader r(view(*source));
    const bool ok = readRoot(r, [&](std::string_view key) {
        // Entries of a second "list" would be appended and numbered after the first, shifting ids
        // away from the translation's positions, so only the first is read.
        if (key != "list" || listSeen)
            return r.Skip();
        listSeen = true;
        return readEntries(
            r,
            [&] {
                words.emplace_back();
                words.back().i = static_cast<int>(words.size() - 1); // the id is the position in the table
            },
            [&](std::string_view k, const Value& m) {
                VocabularyWord& w = words.back();
                // The alien and native texts are decoded at once, ready for SearchWordByAlpha to
                // scan; the exp and mean texts stay as views until they are read.
                if (k == "alien") w.alien = text(m);
                else if (k == "native") w.native = text(m);
                else if (k == "scr") w.scr = text(m);
                else if (k == "localFile") w.localFile = integer(m);
                else if (k == "exp1") w.exp1 = lazyText(m, source);
                else if (k == "exp2") w.exp2 = lazyText(m, source);
                else if (k == "exp1Native") w.exp1Native = lazyText(m, source);
                else if (k == "exp2Native") w.exp2Native = lazyText(m, source);
                else if (k == "mean") w.mean = lazyText(m, source);
                else if (k == "meanNative") w.meanNative = lazyText(m, source);
                else if (k == "lv") w.lv = level(m);
                else if (k == "article") w.article = article(m);
                else if (k == "drawable") w.drawable = drawable(m);
            });
    });
    if (!ok) {
        // Words are added while parsing, so an error late in the text leaves a partial list that
        // must be dropped.
        words.clear();
        logUnreadable(path);
    }
}

// Pairs words with translation entries by position, then sets dictionary categories and titles by
// id. When the table is missing or unreadable, words and dictionaries keep the texts they had.
void Vocabulary::TranslateContent()
{
    State& s = state();
    const QString path = translationPath();
    const auto source = readTable(path);
    if (!source)
        return;
    const bool rtl = RightToLeft::IsRightToLeftLanguage(Player::profile.native);
    auto tr = [rtl](const Value& v) { return rtl ? RightToLeft::Convert(text(v)) : text(v); };

    // The entries' texts are taken once the whole table has read well: a damaged one changes nothing.
    struct EntryTexts {
        RawText native, exp1Native, exp2Native, meanNative;
    };
    std::vector<EntryTexts> entries;
    entries.reserve(objectsAtMost(view(*source)));
    TranslationList t;
    Reader r(view(*source));
    auto named = [&](auto& out) {
        return readEntries(
            r, [&] { out.push_back({}); },
            [&](std::string_view k, const Value& m) {
                if (k == "id") out.back().id = integer(m);
                else if (k == "name") out.back().name = tr(m);
            });
    };
    bool listSeen = false, categoriesSeen = false, subtitlesSeen = false;
    const bool ok = readRoot(r, [&](std::string_view key) {
        // The exchange runs only when the key matches, so each flag flips on its own key. A
        // repeated key then matches nothing and falls through to Skip.
        auto first = [&key](std::string_view name, bool& seen) { return key == name && !std::exchange(seen, true); };
        if (first("list", listSeen))
            return readEntries(
                r, [&] { entries.emplace_back(); },
                [&](std::string_view k, const Value& m) {
                    EntryTexts& e = entries.back();
                    if (k == "native") e.native = RawText(m);
                    else if (k == "exp1Native") e.exp1Native = RawText(m);
                    else if (k == "exp2Native") e.exp2Native = RawText(m);
                    else if (k == "meanNative") e.meanNative = RawText(m);
                });
        if (first("categoryList", categoriesSeen))
            return named(t.categoryList);
        if (first("subtitleList", subtitlesSeen))
            return named(t.subtitleList);
        return r.Skip();
    });
    if (!ok) {
        logUnreadable(path);
        return;
    }

    // Words beyond the end of the table keep their texts; extra entries are ignored.
    auto& words = s.vocabularyWordList.list;
    const size_t n = std::min(words.size(), entries.size());
    for (size_t k = 0; k < n; ++k) {
        const EntryTexts& e = entries[k];
        VocabularyWord& w = words[k];
        w.native = tr(e.native.value());
        // A field the entry lacks comes back as a non-string value and so clears the word's text;
        // the one from the word table is not kept.
        w.exp1Native = lazyText(e.exp1Native.value(), source, rtl);
        w.exp2Native = lazyText(e.exp2Native.value(), source, rtl);
        w.meanNative = lazyText(e.meanNative.value(), source, rtl);
    }
    for (AppDictionary& d : AppDictionaries::list()) {
        // The first entry with the matching id wins, and a dictionary without a match keeps its
        // present text.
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
    // Moved last, since the loops above still read t.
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

// Picks words the learner does not own yet, in table order, up to the quota of each level. The
// quota is lowered in place, so afterwards the caller's map holds what could not be filled.
std::vector<VocabularyWord> Vocabulary::GetNewWords(std::map<QString, int>& quota)
{
    const auto& words = list();
    std::vector<VocabularyWord> result;
    int sum = 0;
    // Summed before picking starts, because the counts shrink as words are taken.
    for (const auto& kv : quota)
        sum += kv.second;

    // Marks owned ids once, so the loop below needs no search through the learner's words for each
    // candidate.
    std::vector<bool> owned(words.size(), false);
    for (const LessonWord& w : Player::profile.userWords.list)
        if (w.i >= 0 && w.i < static_cast<int>(owned.size()))
            owned[w.i] = true;

    const QString c1 = QStringLiteral("C1");
    for (const VocabularyWord& w : words) {
        if (owned[w.i])
            continue;
        // C2 words draw on the C1 quota: with C1 at 2, one C1 word and one C2 word use it up.
        auto it = quota.find(w.lv == QLatin1String("C2") ? c1 : w.lv);
        if (it != quota.end() && it->second >= 1) {
            --it->second;
            result.push_back(w);
            continue;
        }
        // Checked only at a word that was not taken. With quotas of 2 and 1 the sum is 3, and the
        // scan stops at the first unowned word after the third pick; if a level runs short, it
        // goes on to the end of the table.
        if (static_cast<int>(result.size()) >= sum)
            break;
    }
    return result;
}

std::vector<VocabularyWord> Vocabulary::SearchWordByAlpha(const QString& alpha)
{
    // The limit covers both passes together: 15 matches on alien leave room for 5 on native. An
    // empty alpha matches every text and so returns the first 20 words.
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

// The pointer leads into the loaded list, so it stays valid only until that list is resized or
// reset. An id outside the table gives nullptr.
const VocabularyWord* Vocabulary::SearchWordById(int id)
{
    const auto& words = list();
    if (id < 0 || id >= static_cast<int>(words.size()))
        return nullptr;
    return &words[id];
}

// Returns 0 both for an id outside the table and for a word in no dictionary, so callers cannot
// tell these apart.
int Vocabulary::GetWordSubtitleId(int wordId)
{
    const auto& index = wordsBySubtitleId();
    if (wordId < 0 || wordId >= static_cast<int>(index.size()))
        return 0;
    return index[wordId];
}

// The next accessor loads everything anew, and references and pointers handed out before become
// invalid. Names that TranslateContent wrote into AppDictionaries are not undone here.
void Vocabulary::ResetForTests() { state() = State(); }
