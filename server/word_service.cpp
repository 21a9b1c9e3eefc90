#include "word_service.h"

#include <nlohmann/json.hpp>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <variant>

namespace wordserver {

using ordered_json = nlohmann::ordered_json;

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<std::string> percentDecode(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            if (i + 2 >= s.size())
                return std::nullopt;
            const int hi = hexValue(s[i + 1]), lo = hexValue(s[i + 2]);
            if (hi < 0 || lo < 0)
                return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

bool isUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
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

bool validLanguage(const std::string &s)
{
    if (s.size() < 2 || s.size() > 3)
        return false;
    for (char c : s)
        if (c < 'a' || c > 'z')
            return false;
    return true;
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

std::int64_t clampInt32(std::int64_t v)
{
    return std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX);
}

// Reads an optional integer member; false when present with another type.
bool readInt(const ordered_json &obj, const char *key, std::int64_t &out)
{
    const auto it = obj.find(key);
    if (it == obj.end())
        return true;
    if (!it->is_number_integer())
        return false;
    out = it->is_number_unsigned() ? clampInt32(static_cast<std::int64_t>(
                                         std::min<std::uint64_t>(it->get<std::uint64_t>(), INT32_MAX)))
                                   : clampInt32(it->get<std::int64_t>());
    return true;
}

bool readString(const ordered_json &obj, const char *key, std::string &out)
{
    const auto it = obj.find(key);
    if (it == obj.end())
        return true;
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

struct ParsedProfile {
    ProfileCopy copy;
    std::optional<std::int64_t> id;
};

// Takes a profile JSON apart; the stored copy keeps everything but the identity.
std::variant<ParsedProfile, Reply> parseProfile(const std::string &data, const std::string &language,
                                                const std::string &secret)
{
    ordered_json j;
    try {
        j = ordered_json::parse(data);
    } catch (const std::exception &) {
        return bad("data is not JSON");
    }
    if (!j.is_object())
        return bad("data is not a JSON object");
    const auto email = j.find("email");
    if (email == j.end() || !email->is_string() || email->get_ref<const std::string &>().empty())
        return bad("data has no email");
    ParsedProfile p;
    p.copy.language = language;
    p.copy.identityKey = identityKey(email->get_ref<const std::string &>(), secret);
    if (!readString(j, "name", p.copy.name) || !readString(j, "native", p.copy.native))
        return bad("name or native is not a string");
    if (!readInt(j, "xp", p.copy.xp) || !readInt(j, "streak", p.copy.streak))
        return bad("xp or streak is not an integer");
    if (const auto gs = j.find("gameSettings"); gs != j.end()) {
        if (!gs->is_object() || !readInt(*gs, "crowns", p.copy.crowns))
            return bad("gameSettings is malformed");
    }
    if (const auto id = j.find("id"); id != j.end()) {
        if (!id->is_number_integer())
            return bad("id is not an integer");
        std::int64_t v = 0;
        readInt(j, "id", v);
        p.id = v;
    }
    *email = "";
    p.copy.profileJson = j.dump();
    return p;
}

// The language and profile of a registration or upload form, or the reply that refuses it.
std::variant<ParsedProfile, Reply> profileForm(const Form &form, const std::string &secret)
{
    const auto *language = field(form, "language");
    const auto *data = field(form, "data");
    if (!language || !data)
        return bad("missing language or data");
    if (!validLanguage(*language))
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

WordService::WordService(LearnerStore &store, std::string secret, LogFn log)
    : store_(store), secret_(std::move(secret)), log_(std::move(log))
{
}

void WordService::log(const std::string &line) const
{
    if (log_)
        log_(line);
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
    log("register id=" + std::to_string(id) + " bytes=" + std::to_string(data->size()));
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
        log("save refused id=" + std::to_string(*p.id));
        return {403, "forbidden: id and email do not match a registered learner\n"};
    }
    log("save id=" + std::to_string(*p.id) + " bytes=" + std::to_string(data->size()));
    return {200, ""};
}

Reply WordService::leaderboard(const Form &form)
{
    const auto *language = field(form, "language");
    if (!language)
        return bad("missing language");
    if (!validLanguage(*language))
        return bad("bad language");
    ordered_json list = ordered_json::array();
    int rank = 0;
    for (const auto &row : store_.leaderboard(*language, kLeaderboardSize)) {
        ordered_json e;
        e["id"] = row.id;
        e["rank"] = ++rank;
        e["name"] = row.name;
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
    if (!validLanguage(*language))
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
        store_.addReport(r);
        log("report kind=" + kind + " player=" + std::to_string(*playerId) + " word=" +
            std::to_string(*wordId) + " bytes=" + std::to_string(r.text.size()));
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
    store_.addFeedback({*playerId, *email, *msg, *time, *language});
    log("feedback player=" + std::to_string(*playerId) + " bytes=" + std::to_string(msg->size()));
    return {200, ""};
}

}  // namespace wordserver
