#include "word_service.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstring>
#include <variant>

namespace wordserver {

using ordered_json = nlohmann::ordered_json;

namespace {

// Value of a hex digit, or -1.
constexpr std::array<signed char, 256> kHex = [] {
    std::array<signed char, 256> t{};
    for (auto &v : t)
        v = -1;
    for (int c = '0'; c <= '9'; ++c)
        t[c] = static_cast<signed char>(c - '0');
    for (int c = 'a'; c <= 'f'; ++c)
        t[c] = static_cast<signed char>(c - 'a' + 10);
    for (int c = 'A'; c <= 'F'; ++c)
        t[c] = static_cast<signed char>(c - 'A' + 10);
    return t;
}();

std::optional<std::string> percentDecode(std::string_view s)
{
    std::string out(s.size(), '\0');
    char *w = out.data();
    const char *p = s.data(), *end = s.data() + s.size();
    while (p < end) {
        const char c = *p;
        if (c == '%') {
            if (end - p < 3)
                return std::nullopt;
            const int hi = kHex[static_cast<unsigned char>(p[1])], lo = kHex[static_cast<unsigned char>(p[2])];
            if ((hi | lo) < 0)
                return std::nullopt;
            *w++ = static_cast<char>(hi * 16 + lo);
            p += 3;
        } else {
            *w++ = c == '+' ? ' ' : c;
            ++p;
        }
    }
    out.resize(static_cast<size_t>(w - out.data()));
    return out;
}

bool isUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        // Eight plain ASCII bytes at a time.
        if (i + 8 <= s.size()) {
            std::uint64_t word;
            std::memcpy(&word, s.data() + i, 8);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += 8;
                continue;
            }
        }
        const auto c = static_cast<unsigned char>(s[i]);
        size_t n;
        std::uint32_t cp;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + n >= s.size())
            return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

Reply bad(std::string why)
{
    return {400, "bad request: " + why + "\n"};
}

std::optional<std::int64_t> parseInt32(const std::string &s)
{
    std::int64_t v = 0;
    const char *b = s.data(), *e = s.data() + s.size();
    if (b != e && *b == '+')
        ++b;
    const auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e || b == e || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return v;
}

const std::string *field(const Form &f, const char *key)
{
    const auto it = f.find(key);
    return it == f.end() ? nullptr : &it->second;
}

// A name as the leaderboard shows it: bounded, and free of control and direction-override characters.
bool acceptableName(std::string_view s)
{
    std::size_t characters = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;  // the text is valid UTF-8
        std::uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (++characters > WordService::kMaxNameLength)
            return false;
        const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        const bool direction = (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
        const bool lineBreak = cp == 0x2028 || cp == 0x2029;
        if (control || direction || lineBreak)
            return false;
    }
    return true;
}

// Cuts a stored name to the length a name may have, at a character boundary.
std::string boundedName(const std::string &s)
{
    std::size_t characters = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++characters > WordService::kMaxNameLength)
            return s.substr(0, i);
    }
    return s;
}

// Reads the fields the server keeps from a profile in one pass, without building the document,
// and stops at the first thing it refuses (including nesting deeper than the profile needs).
class ProfileReader final : public nlohmann::json_sax<ordered_json> {
public:
    std::string error;
    std::optional<std::string> email;
    std::string name, native;
    std::int64_t xp = 0, streak = 0, crowns = 0;
    std::optional<std::int64_t> id;

    bool null() override { return scalar(Type::Other); }
    bool boolean(bool) override { return scalar(Type::Other); }
    bool number_integer(number_integer_t v) override { return integer(v); }
    bool number_unsigned(number_unsigned_t v) override
    {
        return integer(v > static_cast<std::uint64_t>(INT64_MAX) ? INT64_MAX : static_cast<std::int64_t>(v));
    }
    bool number_float(number_float_t, const string_t &) override { return scalar(Type::Other); }
    bool string(string_t &v) override
    {
        text_ = &v;
        return scalar(Type::Text);
    }
    bool binary(binary_t &) override { return scalar(Type::Other); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t &k) override
    {
        if (depth_ == 1)
            topKey_ = k;
        else if (depth_ == 2 && inSettings_)
            settingsKey_ = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override
    {
        if (error.empty())
            error = "data is not JSON";
        return false;
    }

private:
    enum class Type { Text, Integer, Container, Other };

    bool fail(const char *why)
    {
        error = why;
        return false;
    }

    // A value of the object at depth 1 (a profile field) or of gameSettings.
    bool member(Type type, std::int64_t v)
    {
        if (depth_ == 0)
            return type == Type::Container ? true : fail("data is not a JSON object");
        if (depth_ == 2 && inSettings_) {
            if (settingsKey_ != "crowns")
                return true;
            if (type != Type::Integer)
                return fail("gameSettings is malformed");
            return counter(v, crowns, "crowns out of range");
        }
        if (depth_ != 1)
            return true;
        if (topKey_ == "email") {
            if (type != Type::Text)
                return fail("data has no email");
            email = *text_;
        } else if (topKey_ == "name" || topKey_ == "native") {
            if (type != Type::Text)
                return fail("name or native is not a string");
            if (topKey_ == "name" && !acceptableName(*text_))
                return fail("name is too long or holds control characters");
            (topKey_ == "name" ? name : native) = *text_;
        } else if (topKey_ == "xp" || topKey_ == "streak") {
            if (type != Type::Integer)
                return fail("xp or streak is not an integer");
            return counter(v, topKey_ == "xp" ? xp : streak, "xp or streak out of range");
        } else if (topKey_ == "id") {
            if (type != Type::Integer)
                return fail("id is not an integer");
            if (v < INT32_MIN || v > INT32_MAX)
                return fail("id out of range");
            id = v;
        } else if (topKey_ == "gameSettings" && type != Type::Container) {
            return fail("gameSettings is malformed");
        }
        return true;
    }

    bool counter(std::int64_t v, std::int64_t &out, const char *why)
    {
        if (v < 0 || v > INT32_MAX)
            return fail(why);
        out = v;
        return true;
    }

    bool integer(std::int64_t v) { return member(Type::Integer, v); }
    bool scalar(Type t) { return member(t, 0); }

    bool open(bool object)
    {
        if (depth_ == 0 && !object)
            return fail("data is not a JSON object");
        if (!member(Type::Container, 0))
            return false;
        if (depth_ == 1 && topKey_ == "gameSettings") {
            if (!object)
                return fail("gameSettings is malformed");
            inSettings_ = true;
            crowns = 0;  // a repeated key replaces the earlier value
        }
        if (++depth_ > WordService::kMaxJsonDepth)
            return fail("data is nested too deeply");
        return true;
    }

    bool close()
    {
        if (--depth_ == 1)
            inSettings_ = false;
        return true;
    }

    int depth_ = 0;
    bool inSettings_ = false;
    std::string topKey_, settingsKey_;
    const std::string *text_ = nullptr;
};

// Positions in a JSON text that has been checked whole.
size_t skipSpace(std::string_view j, size_t i)
{
    while (i < j.size() && (j[i] == ' ' || j[i] == '\t' || j[i] == '\n' || j[i] == '\r'))
        ++i;
    return i;
}

size_t skipString(std::string_view j, size_t i)
{
    for (++i; i < j.size() && j[i] != '"'; ++i)
        if (j[i] == '\\')
            ++i;
    return i + 1;
}

size_t skipValue(std::string_view j, size_t i)
{
    if (i >= j.size())
        return i;
    if (j[i] == '"')
        return skipString(j, i);
    if (j[i] == '{' || j[i] == '[') {
        int open = 0;
        while (i < j.size()) {
            const char c = j[i];
            if (c == '"') {
                i = skipString(j, i);
                continue;
            }
            if (c == '{' || c == '[')
                ++open;
            else if ((c == '}' || c == ']') && --open == 0)
                return i + 1;
            ++i;
        }
        return i;
    }
    while (i < j.size() && j[i] != ',' && j[i] != '}' && j[i] != ']' && j[i] != ' ' && j[i] != '\n' &&
           j[i] != '\r' && j[i] != '\t')
        ++i;
    return i;
}

// The profile as sent with every top-level "email" value replaced by "" (the text is valid JSON
// and an object).
std::string withoutIdentity(std::string_view j)
{
    std::string out;
    out.reserve(j.size());
    size_t copied = 0;
    size_t i = skipSpace(j, 0) + 1;  // past '{'
    while (true) {
        i = skipSpace(j, i);
        if (i >= j.size() || j[i] != '"')
            break;
        const size_t keyStart = i;
        i = skipString(j, i);
        std::string_view key = j.substr(keyStart + 1, i - keyStart - 2);
        std::string decoded;
        if (key.find('\\') != std::string_view::npos) {
            decoded = ordered_json::parse(j.substr(keyStart, i - keyStart)).get<std::string>();
            key = decoded;
        }
        i = skipSpace(j, i) + 1;  // past ':'
        i = skipSpace(j, i);
        const size_t valueStart = i;
        i = skipValue(j, i);
        if (key == "email") {
            out.append(j.data() + copied, valueStart - copied);
            out += "\"\"";
            copied = i;
        }
        i = skipSpace(j, i);
        if (i < j.size() && j[i] == ',')
            ++i;
    }
    out.append(j.data() + copied, j.size() - copied);
    return out;
}

struct ParsedProfile {
    ProfileCopy copy;
    std::optional<std::int64_t> id;
};

// Takes a profile JSON apart; the stored copy is the text as sent, without the identity.
std::variant<ParsedProfile, Reply> parseProfile(const std::string &data, const std::string &language,
                                                const std::string &secret)
{
    ProfileReader reader;
    if (!ordered_json::sax_parse(data.data(), data.data() + data.size(), &reader))
        return bad(reader.error.empty() ? "data is not JSON" : reader.error);
    if (!reader.email || reader.email->empty())
        return bad("data has no email");
    ParsedProfile p;
    p.copy.language = language;
    p.copy.identityKey = identityKey(*reader.email, secret);
    p.copy.name = std::move(reader.name);
    p.copy.native = std::move(reader.native);
    p.copy.xp = reader.xp;
    p.copy.streak = reader.streak;
    p.copy.crowns = reader.crowns;
    p.id = reader.id;
    p.copy.profileJson = withoutIdentity(data);
    return p;
}

// The language and profile of a registration or upload form, or the reply that refuses it.
std::variant<ParsedProfile, Reply> profileForm(const Form &form, const std::string &secret)
{
    const auto *language = field(form, "language");
    const auto *data = field(form, "data");
    if (!language || !data)
        return bad("missing language or data");
    if (!isAppLanguage(*language))
        return bad("bad language");
    return parseProfile(*data, *language, secret);
}

}  // namespace

std::optional<Form> parseForm(std::string_view text)
{
    Form form;
    size_t pos = 0;
    while (pos <= text.size() && !text.empty()) {
        size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos)
            amp = text.size();
        const std::string_view pair = text.substr(pos, amp - pos);
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos || eq == 0)
            return std::nullopt;
        auto key = percentDecode(pair.substr(0, eq));
        auto value = percentDecode(pair.substr(eq + 1));
        if (!key || !value || key->empty() || !isUtf8(*key) || !isUtf8(*value))
            return std::nullopt;
        if (!form.emplace(std::move(*key), std::move(*value)).second)
            return std::nullopt;
        pos = amp + 1;
    }
    return form;
}

std::string identityKey(std::string_view identity, std::string_view secret)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (secret.empty()) {
        EVP_Digest(identity.data(), identity.size(), md, &len, EVP_sha256(), nullptr);
    } else {
        HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
             reinterpret_cast<const unsigned char *>(identity.data()), identity.size(), md, &len);
    }
    static constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < len; ++i) {
        hex += digits[md[i] >> 4];
        hex += digits[md[i] & 15];
    }
    return hex;
}

bool isAppLanguage(std::string_view code)
{
    // The app's own codes (Czech "cz", Hebrew "iw", Chinese "cn").
    static constexpr std::string_view kCodes[] = {
        "en", "es", "de", "tr", "ru", "uk", "ky", "be", "kk", "uz", "pt", "id", "fr", "nl", "da", "el", "ro", "hu", "pl",
        "ka", "cz", "sk", "it", "no", "ms", "tl", "sv", "fi", "vi", "th", "ar", "iw", "bn", "hi", "fa", "cn", "ko", "ja"};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

WordService::WordService(LearnerStore &store, std::string secret, LogFn log, WordExistsFn wordExists,
                         bool logRequests)
    : store_(store), secret_(std::move(secret)), log_(std::move(log)), wordExists_(std::move(wordExists)),
      logRequests_(logRequests)
{
}

void WordService::log(const std::string &line) const
{
    if (log_)
        log_(line);
}

void WordService::trace(const std::string &line) const
{
    if (logRequests_)
        log(line);
}

Reply WordService::post(std::string_view body)
{
    const auto form = parseForm(body);
    if (!form)
        return bad("malformed form body");
    const auto *op = field(*form, "op");
    if (!op)
        return bad("missing op");
    try {
        if (*op == "shortRegister")
            return registerLearner(*form);
        if (*op == "saveProfile")
            return saveProfile(*form);
    } catch (const StoreError &e) {
        log(std::string("storage error: ") + e.what());
        return {500, "storage error\n"};
    }
    return bad("unknown op");
}

Reply WordService::get(std::string_view query)
{
    const auto form = parseForm(query);
    if (!form)
        return bad("malformed query");
    try {
        if (const auto *op = field(*form, "op")) {
            if (*op == "leaderlist")
                return leaderboard(*form);
            return bad("unknown op");
        }
        if (field(*form, "report"))
            return report(*form);
    } catch (const StoreError &e) {
        log(std::string("storage error: ") + e.what());
        return {500, "storage error\n"};
    }
    return bad("missing op or report");
}

Reply WordService::registerLearner(const Form &form)
{
    auto parsed = profileForm(form, secret_);
    if (auto *r = std::get_if<Reply>(&parsed))
        return *r;
    const auto &p = std::get<ParsedProfile>(parsed);
    const auto *data = field(form, "data");
    const auto id = store_.registerLearner(p.copy);
    trace("register id=" + std::to_string(id) + " bytes=" + std::to_string(data->size()));
    return {200, std::to_string(id)};
}

Reply WordService::saveProfile(const Form &form)
{
    auto parsed = profileForm(form, secret_);
    if (auto *r = std::get_if<Reply>(&parsed))
        return *r;
    const auto &p = std::get<ParsedProfile>(parsed);
    const auto *data = field(form, "data");
    if (!p.id)
        return bad("data has no id");
    if (store_.saveProfile(*p.id, p.copy) != SaveResult::Saved) {
        trace("save refused id=" + std::to_string(*p.id));
        return {403, "forbidden: id and email do not match a registered learner\n"};
    }
    trace("save id=" + std::to_string(*p.id) + " bytes=" + std::to_string(data->size()));
    return {200, ""};
}

Reply WordService::leaderboard(const Form &form)
{
    const auto *language = field(form, "language");
    if (!language)
        return bad("missing language");
    if (!isAppLanguage(*language))
        return bad("bad language");
    ordered_json list = ordered_json::array();
    int rank = 0;
    for (const auto &row : store_.leaderboard(*language, kLeaderboardSize)) {
        ordered_json e;
        e["id"] = row.id;
        e["rank"] = ++rank;
        e["name"] = boundedName(row.name);
        e["xp"] = row.xp;
        e["streak"] = row.streak;
        e["crowns"] = row.crowns;
        list.push_back(std::move(e));
    }
    ordered_json reply;
    reply["list"] = std::move(list);
    return {200, reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
            "application/json; charset=utf-8"};
}

Reply WordService::report(const Form &form)
{
    const std::string &kind = *field(form, "report");
    if (kind != "audio" && kind != "image" && kind != "translation" && kind != "other")
        return bad("unknown report kind");
    const auto *player = field(form, "playerId");
    const auto *language = field(form, "language");
    if (!player || !language)
        return bad("missing playerId or language");
    const auto playerId = parseInt32(*player);
    if (!playerId)
        return bad("playerId is not a number");
    if (!isAppLanguage(*language))
        return bad("bad language");

    if (const auto *word = field(form, "wordId")) {
        const auto wordId = parseInt32(*word);
        if (!wordId)
            return bad("wordId is not a number");
        ContentReport r{kind, *playerId, *wordId, "", *language};
        if (kind == "other") {
            const auto *text = field(form, "other");
            if (!text)
                return bad("missing other");
            r.text = *text;
        }
        if (*wordId < 0 || (wordExists_ && !wordExists_(*wordId)))
            return bad("unknown wordId");
        if (!store_.hasLearner(*playerId))
            return bad("unknown playerId");
        store_.addReport(r);
        trace("report kind=" + kind + " player=" + std::to_string(*playerId) + " word=" + std::to_string(*wordId) +
              " bytes=" + std::to_string(r.text.size()));
        return {200, ""};
    }
    // Without a word it is a feedback message, sent only as "other".
    if (kind != "other")
        return bad("missing wordId");
    const auto *email = field(form, "email");
    const auto *msg = field(form, "msg");
    const auto *time = field(form, "time");
    if (!email || !msg || !time)
        return bad("missing wordId, or email, msg and time");
    if (!store_.hasLearner(*playerId))
        return bad("unknown playerId");
    store_.addFeedback({*playerId, *email, *msg, *time, *language});
    trace("feedback player=" + std::to_string(*playerId) + " bytes=" + std::to_string(msg->size()));
    return {200, ""};
}

}  // namespace wordserver
