/*
 * Answers the raw form body or query of a request with a status and text, keeping learners,
 * reports and feedback in the store. post and get decode the input with parseForm, choose a
 * handler by op or report, and turn a StoreError from below into a logged 500. Registration and
 * upload share one path: profileForm checks the fields, ProfileScanner walks the JSON once, and
 * the store receives a hash of the email beside the text with its top-level email values blanked.
 * The UTF-8 check in parseForm must come first, because the scanner and the name check decode
 * without checking again.
 */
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
    // Every entry starts at -1 so that a byte that is no hex digit differs from the digit 0. The
    // index must be an unsigned char, as a negative char would fall outside the table.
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

// Decoding never lengthens the text, so the output is sized once, written through a raw pointer
// and trimmed at the end: "%41+b" takes five bytes and leaves the three of "A b".
std::optional<std::string> percentDecode(std::string_view s)
{
    std::string out(s.size(), '\0');
    char *w = out.data();
    const char *p = s.data(), *end = s.data() + s.size();
    while (p < end) {
        const char c = *p;
        if (c == '%') {
            // An escape needs three bytes, the percent sign and two digits. "%4" at the end has
            // two left and is refused before p[2] is read.
            if (end - p < 3)
                return std::nullopt;
            const int hi = kHex[static_cast<unsigned char>(p[1])], lo = kHex[static_cast<unsigned char>(p[2])];
            // -1 has all bits set, so the OR is negative as soon as either digit is bad, and one
            // test covers both.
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

// Rebuilds each code point instead of only checking byte patterns, since overlong forms,
// surrogates and values past 0x10FFFF have well-formed patterns too.
bool isUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        // Eight plain ASCII bytes at a time.
        if (i + 8 <= s.size()) {
            // memcpy reads the eight bytes without needing alignment. The mask picks the top bit
            // of each byte, so the result is the same in either byte order.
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
        // The last continuation byte stands at i + n, so that index must exist. A lone 0xC3 as the
        // final byte gives i + 1 == size and is refused.
        if (i + n >= s.size())
            return false;
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (d & 0x3F);
        }
        // Indexed by the number of continuation bytes: the smallest code point that needs that
        // length. C0 AF decodes to 0x2F, below 0x80, and is refused as overlong.
        static constexpr std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += n + 1;
    }
    return true;
}

// Adds the prefix and the newline, so callers pass only the bare reason.
Reply bad(std::string why)
{
    return {400, "bad request: " + why + "\n"};
}

// Parses into 64 bits so that 2147483648 is read whole and then fails the range test. The entire
// text must be digits after the sign, so "12x" and the empty string are refused.
std::optional<std::int64_t> parseInt32(const std::string &s)
{
    std::int64_t v = 0;
    const char *b = s.data(), *e = s.data() + s.size();
    // from_chars takes a minus but no plus, so a plus is skipped by hand. In a form it has to
    // arrive as %2B, because a bare one decodes to a space.
    if (b != e && *b == '+')
        ++b;
    const auto [p, ec] = std::from_chars(b, e, v);
    if (ec != std::errc() || p != e || b == e || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return v;
}

// The pointer leads into the form and is good only while the form lives. A key with an empty value
// gives a pointer to an empty string; null means the key is absent.
const std::string *field(const Form &f, const char *key)
{
    const auto it = f.find(key);
    return it == f.end() ? nullptr : &it->second;
}

// A name as the leaderboard shows it: bounded, and free of control and direction-override characters.
bool acceptableName(std::string_view s)
{
    // Counts code points, not bytes, so 64 two-byte letters pass although they take 128 bytes.
    std::size_t characters = 0;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;  // the text is valid UTF-8
        // The shifted mask drops the length bits of the lead byte: 0x1F remains for two bytes,
        // 0x0F for three and 0x07 for four.
        std::uint32_t cp = n == 1 ? c : c & (0x7F >> n);
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += n;
        if (++characters > WordService::kMaxNameLength)
            return false;
        const bool control = cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
        // These ranges hold the embedding, override and isolate controls, which could reorder the
        // text shown around the name.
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
        // Bytes of the form 10xxxxxx continue a character, so only the others are counted. The cut
        // falls on the first byte of character 65; with two-byte letters throughout that is i =
        // 128.
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && ++characters > WordService::kMaxNameLength)
            return s.substr(0, i);
    }
    return s;
}

// Checks a profile's JSON text (strictly, as RFC 8259 has it) and reads the fields the server keeps
// in the same pass, without building the document; stops at the first thing it refuses, nesting
// deeper than a profile needs included. Also notes where the identity stands, to blank it.
class ProfileScanner {
public:
    // Keeps only a view, so the text must outlive the scanner.
    explicit ProfileScanner(std::string_view text) : j_(text) {}

    std::string error;
    // Unset when the top level has no email. When the key is repeated the last value wins here,
    // while emailSpans records all of them.
    std::optional<std::string> email;
    std::string name, native;
    // Fields missing from the profile keep these zeros; only the id and the email can be told
    // apart from absent ones.
    std::int64_t xp = 0, streak = 0, crowns = 0;
    std::optional<std::int64_t> id;
    std::vector<std::pair<size_t, size_t>> emailSpans;  // [begin, end) of each top-level email value

    // Meant for one call per scanner, as neither the cursor nor the fields are reset. After false,
    // the fields may hold what was read before the refusal, so only error should be used.
    bool scan()
    {
        space();
        // peek gives '\0' at the end, so the cursor test separates leftover text from none: "7" is
        // not an object, while blank input is not JSON.
        if (peek() != '{')
            return fail(peek() == '[' || i_ < j_.size() ? "data is not a JSON object" : "data is not JSON");
        if (!value(0, Slot::None))
            return false;
        space();
        // Only whitespace may follow the closing brace, so "{} x" is refused.
        return i_ == j_.size() || fail("data is not JSON");
    }

private:
    // What a value is for: a profile field, a field of gameSettings, or nothing the server keeps.
    enum class Slot { None, Email, Name, Native, Xp, Streak, Id, Settings, Crowns };

    // Keeps the first reason, so outer levels cannot overwrite the one found deepest. It returns
    // false to let callers write "return fail(...)".
    bool fail(const char *why)
    {
        if (error.empty())
            error = why;
        return false;
    }
    // The '\0' at the end matches no JSON token, so callers can compare without a bounds check of
    // their own.
    char peek() const { return i_ < j_.size() ? j_[i_] : '\0'; }
    void space()
    {
        while (i_ < j_.size() && (j_[i_] == ' ' || j_[i_] == '\t' || j_[i_] == '\n' || j_[i_] == '\r'))
            ++i_;
    }

    static Slot topSlot(std::string_view key)
    {
        if (key == "email")
            return Slot::Email;
        if (key == "name")
            return Slot::Name;
        if (key == "native")
            return Slot::Native;
        if (key == "xp")
            return Slot::Xp;
        if (key == "streak")
            return Slot::Streak;
        if (key == "id")
            return Slot::Id;
        if (key == "gameSettings")
            return Slot::Settings;
        return Slot::None;
    }

    // Reads one value of any type and, when the slot names a field, checks its type and stores it.
    // depth counts the containers around the value, 0 for the profile itself; object and array
    // call back here for their members.
    bool value(int depth, Slot slot)
    {
        space();
        const char c = peek();
        if (c == '{' || c == '[') {
            if (slot != Slot::None && slot != Slot::Settings)
                return wrongType(slot);
            if (slot == Slot::Settings && c != '{')
                return fail("gameSettings is malformed");
            // Tested before going down, so the limit also bounds the recursion. The outermost
            // object is level 1, which lets level 32 pass and refuses level 33.
            if (depth + 1 > WordService::kMaxJsonDepth)
                return fail("data is nested too deeply");
            return c == '{' ? object(depth + 1, slot) : array(depth + 1);
        }
        if (slot == Slot::Settings)
            return fail("gameSettings is malformed");
        if (c == '"') {
            // Taken at the opening quote, while i_ later stands past the closing one. The span
            // therefore includes both quotes, which blanked relies on when it writes a new pair.
            const size_t begin = i_;
            std::string text;
            const bool keep = slot == Slot::Email || slot == Slot::Name || slot == Slot::Native;
            if (!string(keep ? &text : nullptr))
                return false;
            if (slot == Slot::Email) {
                email = std::move(text);
                // Recorded for repeated keys as well: after two email values only the second is in
                // email, but both get blanked.
                emailSpans.emplace_back(begin, i_);
            } else if (slot == Slot::Name) {
                if (!acceptableName(text))
                    return fail("name is too long or holds control characters");
                name = std::move(text);
            } else if (slot == Slot::Native) {
                native = std::move(text);
            } else if (slot != Slot::None) {
                return wrongType(slot);
            }
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) {
            bool integral = false;
            std::int64_t v = 0;
            bool fits = false;
            if (!number(slot != Slot::None, integral, v, fits))
                return false;
            if (slot == Slot::None)
                return true;
            // A number written with a fraction or exponent is not integral even if its value is
            // whole, so 1.0 and 1e3 are refused for these fields.
            if (slot == Slot::Email || slot == Slot::Name || slot == Slot::Native || !integral)
                return wrongType(slot);
            if (slot == Slot::Id) {
                // fits must be tested first, since v holds no parsed value when the number
                // overflows 64 bits. Unlike the counters below, an id may be negative.
                if (!fits || v < INT32_MIN || v > INT32_MAX)
                    return fail("id out of range");
                id = v;
                return true;
            }
            if (!fits || v < 0 || v > INT32_MAX)
                return fail(slot == Slot::Crowns ? "crowns out of range" : "xp or streak out of range");
            (slot == Slot::Xp ? xp : slot == Slot::Streak ? streak : crowns) = v;
            return true;
        }
        for (std::string_view word : {"true", "false", "null"}) {
            // A longer word such as "truex" matches here, but the leftover x is refused by the
            // caller, which expects a comma, a closing bracket or the end.
            if (j_.substr(i_, word.size()) == word) {
                i_ += word.size();
                // null in a known field is refused like any wrong type; it does not count as
                // leaving the field out.
                return slot == Slot::None || wrongType(slot);
            }
        }
        return fail("data is not JSON");
    }

    // Gives the refusal text for a field whose value has the wrong type. Callers deal with
    // Slot::None before they get here.
    bool wrongType(Slot slot)
    {
        switch (slot) {
        case Slot::Email: return fail("data has no email");
        case Slot::Name:
        case Slot::Native: return fail("name or native is not a string");
        case Slot::Xp:
        case Slot::Streak: return fail("xp or streak is not an integer");
        case Slot::Id: return fail("id is not an integer");
        case Slot::Crowns:
        case Slot::Settings: return fail("gameSettings is malformed");
        case Slot::None: break;
        }
        return true;
    }

    // Here depth is the level of this object itself, 1 for the profile. Slots are given out by
    // level and parent, so the same key elsewhere in the document is only checked for syntax.
    bool object(int depth, Slot slot)
    {
        ++i_;  // '{'
        if (slot == Slot::Settings)
            crowns = 0;  // a repeated gameSettings replaces the earlier one
        space();
        if (peek() == '}') {
            ++i_;
            return true;
        }
        for (;;) {
            space();
            // This test also runs after a comma, which is how a trailing one as in {"a":1,} is
            // refused.
            if (peek() != '"')
                return fail("data is not JSON");
            std::string key;
            // Only keys on the first two levels can name a slot, so deeper ones are checked
            // without being copied.
            if (!string(depth <= 2 ? &key : nullptr))
                return false;
            space();
            if (peek() != ':')
                return fail("data is not JSON");
            ++i_;
            Slot inner = Slot::None;
            // crowns counts only directly inside gameSettings; a crowns key at the top level or in
            // another object is ignored.
            if (depth == 1)
                inner = topSlot(key);
            else if (depth == 2 && slot == Slot::Settings && key == "crowns")
                inner = Slot::Crowns;
            if (!value(depth, inner))
                return false;
            space();
            if (peek() == ',') {
                ++i_;
                continue;
            }
            if (peek() == '}') {
                ++i_;
                return true;
            }
            return fail("data is not JSON");
        }
    }

    // Elements get no slot, so objects inside an array never fill a profile field. In "[1,]" the
    // value after the comma is missing and value refuses it.
    bool array(int depth)
    {
        ++i_;  // '['
        space();
        if (peek() == ']') {
            ++i_;
            return true;
        }
        for (;;) {
            if (!value(depth, Slot::None))
                return false;
            space();
            if (peek() == ',') {
                ++i_;
                continue;
            }
            if (peek() == ']') {
                ++i_;
                return true;
            }
            return fail("data is not JSON");
        }
    }

    // Reads exactly four digits and moves the cursor only on success. The subtraction cannot wrap,
    // because callers get here with the cursor at or before the end.
    bool hex4(std::uint32_t &out)
    {
        if (j_.size() - i_ < 4)
            return false;
        out = 0;
        for (int k = 0; k < 4; ++k) {
            const int h = kHex[static_cast<unsigned char>(j_[i_ + k])];
            if (h < 0)
                return false;
            out = out * 16 + static_cast<std::uint32_t>(h);
        }
        i_ += 4;
        return true;
    }

    // Expects a code point that is no surrogate, which the caller has made sure of. 0xE9 becomes
    // C3 A9: its upper bits 3 go into the lead byte, its lower bits 0x29 into the next.
    static void appendUtf8(std::string &s, std::uint32_t cp)
    {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // A string at the cursor; its decoded text into `out` when given. The bytes are valid UTF-8.
    bool string(std::string *out)
    {
        ++i_;  // '"'
        for (;;) {
            // Ordinary bytes are copied a run at a time; the run ends at a quote, a backslash, a
            // control byte or the end of the text.
            const size_t runStart = i_;
            while (i_ < j_.size() && j_[i_] != '"' && j_[i_] != '\\' && static_cast<unsigned char>(j_[i_]) >= 0x20)
                ++i_;
            if (out)
                out->append(j_.data() + runStart, i_ - runStart);
            // JSON wants control characters escaped, so a raw newline inside a string is refused
            // just like a missing closing quote.
            if (i_ >= j_.size() || static_cast<unsigned char>(j_[i_]) < 0x20)
                return fail("data is not JSON");
            if (j_[i_] == '"') {
                ++i_;
                return true;
            }
            ++i_;  // '\\'
            // With a backslash as the last byte, peek gives '\0' and the default case refuses it.
            // The cursor is then one past the end, so nothing may read on from there.
            const char e = peek();
            ++i_;
            char plain = 0;
            switch (e) {
            case '"': plain = '"'; break;
            case '\\': plain = '\\'; break;
            case '/': plain = '/'; break;
            case 'b': plain = '\b'; break;
            case 'f': plain = '\f'; break;
            case 'n': plain = '\n'; break;
            case 'r': plain = '\r'; break;
            case 't': plain = '\t'; break;
            case 'u': {
                std::uint32_t cp = 0;
                if (!hex4(cp))
                    return fail("data is not JSON");
                // A low surrogate is valid only right after a high one, and that pair is consumed
                // below, so one met here stands alone.
                if (cp >= 0xDC00 && cp <= 0xDFFF)
                    return fail("data is not JSON");
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (j_.substr(i_, 2) != "\\u")
                        return fail("data is not JSON");
                    i_ += 2;
                    if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                        return fail("data is not JSON");
                    // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                }
                if (out)
                    appendUtf8(*out, cp);
                // The character is already appended, so this skips the plain append after the
                // switch.
                continue;
            }
            default: return fail("data is not JSON");
            }
            if (out)
                *out += plain;
        }
    }

    // False when there is no digit at all, which refuses "-", "5." and "1e".
    bool digits()
    {
        const size_t start = i_;
        while (i_ < j_.size() && j_[i_] >= '0' && j_[i_] <= '9')
            ++i_;
        return i_ > start;
    }

    // A number at the cursor; its value too when `wanted` and it is an integer.
    bool number(bool wanted, bool &integral, std::int64_t &v, bool &fits)
    {
        const size_t start = i_;
        if (peek() == '-')
            ++i_;
        // A leading zero stands alone: in "012" the cursor stops at the 1, and the caller refuses
        // it as neither comma nor closing bracket.
        if (peek() == '0')
            ++i_;
        else if (!digits())
            return fail("data is not JSON");
        integral = true;
        if (peek() == '.') {
            ++i_;
            if (!digits())
                return fail("data is not JSON");
            integral = false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++i_;
            if (peek() == '+' || peek() == '-')
                ++i_;
            if (!digits())
                return fail("data is not JSON");
            integral = false;
        }
        // v and fits are set only here, so they mean something only for a wanted integer.
        // from_chars reports an overflow through ec, which leaves fits false.
        if (integral && wanted) {
            const auto [p, ec] = std::from_chars(j_.data() + start, j_.data() + i_, v);
            fits = ec == std::errc() && p == j_.data() + i_;
        }
        return true;
    }

    std::string_view j_;
    // The cursor, an offset into j_. It only moves forward, which keeps the email spans in order.
    size_t i_ = 0;
};

// The text with each of `spans` replaced by "".
std::string blanked(std::string_view text, const std::vector<std::pair<size_t, size_t>> &spans)
{
    std::string out;
    // Each span covers at least two quotes, so the result is never longer than the text.
    out.reserve(text.size());
    size_t copied = 0;
    // The spans must be sorted and must not overlap, or begin - copied would wrap. In
    // {"email":"ab"} the span is [9, 13), and the result is {"email":""}.
    for (const auto &[begin, end] : spans) {
        out.append(text.data() + copied, begin - copied);
        out += "\"\"";
        copied = end;
    }
    out.append(text.data() + copied, text.size() - copied);
    return out;
}

// The id stays outside the copy because registration does without one, while an upload requires
// it.
struct ParsedProfile {
    ProfileCopy copy;
    std::optional<std::int64_t> id;
};

// Takes a profile JSON apart; the stored copy is the text as sent, without the identity.
std::variant<ParsedProfile, Reply> parseProfile(const std::string &data, const std::string &language,
                                                const std::string &secret)
{
    ProfileScanner reader(data);
    if (!reader.scan())
        return bad(reader.error);
    if (!reader.email || reader.email->empty())
        return bad("data has no email");
    ParsedProfile p;
    p.copy.language = language;
    // Hashes the decoded email byte for byte, without trimming or changing case, so another
    // spelling or another secret gives another key.
    p.copy.identityKey = identityKey(*reader.email, secret);
    p.copy.name = std::move(reader.name);
    p.copy.native = std::move(reader.native);
    p.copy.xp = reader.xp;
    p.copy.streak = reader.streak;
    p.copy.crowns = reader.crowns;
    p.id = reader.id;
    // The spans are offsets into data, so they must be applied to that same text. Whitespace and
    // fields the scanner does not know stay as they were sent.
    p.copy.profileJson = blanked(data, reader.emailSpans);
    return p;
}

// The language and profile of a registration or upload form, or the reply that refuses it.
std::variant<ParsedProfile, Reply> profileForm(const Form &form, const std::string &secret)
{
    // Presence and language are checked before the JSON is scanned, so the cheap refusals come
    // first.
    const auto *language = field(form, "language");
    const auto *data = field(form, "data");
    if (!language || !data)
        return bad("missing language or data");
    if (!isAppLanguage(*language))
        return bad("bad language");
    return parseProfile(*data, *language, secret);
}

}  // namespace

// Splits before decoding, so an escaped & or = inside a value stays part of it. Empty text gives
// an empty form, not a failure.
std::optional<Form> parseForm(std::string_view text)
{
    Form form;
    size_t pos = 0;
    // pos may equal the size so that a trailing & is seen as an empty pair and refused: "a=1&"
    // gets there with pos 4. After the last pair pos is size + 1, which ends the loop.
    while (pos <= text.size() && !text.empty()) {
        size_t amp = text.find('&', pos);
        if (amp == std::string_view::npos)
            amp = text.size();
        const std::string_view pair = text.substr(pos, amp - pos);
        // Only the first = separates, so "a=b=c" gives the value "b=c". An empty value as in "a="
        // is accepted.
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos || eq == 0)
            return std::nullopt;
        auto key = percentDecode(pair.substr(0, eq));
        auto value = percentDecode(pair.substr(eq + 1));
        if (!key || !value || key->empty() || !isUtf8(*key) || !isUtf8(*value))
            return std::nullopt;
        // emplace does not overwrite, and its false marks a repeated key. Keys are compared
        // decoded, so "a" and "%61" collide.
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
        // The high half comes first and leading zeros stay, so a byte 0x0A gives "0a" and every
        // byte takes two digits.
        hex += digits[md[i] >> 4];
        hex += digits[md[i] & 15];
    }
    return hex;
}

// An exact match against a fixed list: "EN" and regional forms such as "en-US" are refused.
bool isAppLanguage(std::string_view code)
{
    // The app's own codes (Czech "cz", Hebrew "iw", Chinese "cn").
    static constexpr std::string_view kCodes[] = {
        "en", "es", "de", "tr", "ru", "uk", "ky", "be", "kk", "uz", "pt", "id", "fr", "nl", "da", "el", "ro", "hu", "pl",
        "ka", "cz", "sk", "it", "no", "ms", "tl", "sv", "fi", "vi", "th", "ar", "iw", "bn", "hi", "fa", "cn", "ko", "ja"};
    return std::find(std::begin(kCodes), std::end(kCodes), code) != std::end(kCodes);
}

// The store is held by reference and must outlive the service. The two callbacks may be left
// empty.
WordService::WordService(LearnerStore &store, std::string secret, LogFn log, WordExistsFn wordExists,
                         bool logRequests)
    : store_(store), secret_(std::move(secret)), log_(std::move(log)), wordExists_(std::move(wordExists)),
      logRequests_(logRequests)
{
}

void WordService::log(const std::string &line) const
{
    // Calling an empty std::function would throw, hence the test.
    if (log_)
        log_(line);
}

// Callers pass ids and byte counts, not names, emails or message text; new lines should keep to
// that.
void WordService::trace(const std::string &line) const
{
    if (logRequests_)
        log(line);
}

// The handlers take pointers into form, which lives here until they return. Only StoreError is
// caught; other exceptions reach the caller.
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
        // The details go to the log only, and the client gets a fixed text.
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
        // op is looked at first, so with both keys present report is ignored, and an unknown op is
        // refused even then.
        if (const auto *op = field(*form, "op")) {
            if (*op == "leaderlist")
                return leaderboard(*form);
            return bad("unknown op");
        }
        // report dereferences this field without a null test, so it may be called only after this
        // check.
        if (field(*form, "report"))
            return report(*form);
    } catch (const StoreError &e) {
        log(std::string("storage error: ") + e.what());
        return {500, "storage error\n"};
    }
    return bad("missing op or report");
}

// An id inside the data is ignored: the store assigns one, and the reply body is that number as
// bare text, which the client needs for later uploads.
Reply WordService::registerLearner(const Form &form)
{
    auto parsed = profileForm(form, secret_);
    if (auto *r = std::get_if<Reply>(&parsed))
        return *r;
    const auto &p = std::get<ParsedProfile>(parsed);
    // Not null, as profileForm has already refused a form without data. saveProfile relies on the
    // same.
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
    // Any result but Saved gets the same 403 text, so the reply does not tell which part failed to
    // match.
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
    // The rank is the position in the order the store returns, so equal scores still get
    // successive ranks.
    for (const auto &row : store_.leaderboard(*language, kLeaderboardSize)) {
        ordered_json e;
        e["id"] = row.id;
        e["rank"] = ++rank;
        // An upload with a longer name is refused, but the cut here holds for whatever name the
        // store returns.
        e["name"] = boundedName(row.name);
        e["xp"] = row.xp;
        e["streak"] = row.streak;
        e["crowns"] = row.crowns;
        list.push_back(std::move(e));
    }
    ordered_json reply;
    reply["list"] = std::move(list);
    // Compact output with non-ASCII text left as it is. The replace handler matters: by default
    // dump throws on invalid UTF-8, and the StoreError catch in get would not stop that.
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

    // The presence of wordId decides between a content report and a feedback message.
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
        // Negative ids are refused before the callback is asked. Without a callback, any other id
        // in the 32-bit range passes.
        if (*wordId < 0 || (wordExists_ && !wordExists_(*wordId)))
            return bad("unknown wordId");
        // The store is asked only after the form has passed its own checks, and nothing is written
        // for an unknown learner.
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
    // Only absence is refused; empty values pass. time is handed on as text and not parsed.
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
