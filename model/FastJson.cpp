/*
 * Walks JSON text with one cursor, checks the grammar as it goes and hands out strings as views
 * into the source. Enter opens a nesting level, Next moves between its elements and closes the
 * level at the end bracket, and the caller must read, skip or enter each value in between.
 * ReadString and ReadNumber return a plain false, which their callers turn into the sticky Fail().
 * Escapes are only checked while reading; Decode turns them into text later and relies on those
 * checks.
 */
#include "FastJson.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace FastJson {

namespace {
// Writes one code point as one to four UTF-8 bytes: 0xE9 becomes C3 A9, 0x1F600 becomes F0 9F 98
// 80. Surrogates are not filtered here, so Decode replaces them before the call.
void appendUtf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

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

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and pass
// for control characters.
bool endsPlainRun(char c) { return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20; }

// The first quote, backslash or control character at or after p, or end: eight bytes a step.
const char* plainRunEnd(const char* p, const char* end)
{
    constexpr uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    while (end - p >= 8) {
        uint64_t v;
        // memcpy because p may have any alignment.
        std::memcpy(&v, p, 8);
        const uint64_t quote = v ^ (ones * '"'), backslash = v ^ (ones * '\\');
        // A byte's high bit is set where the byte is one of the three; the lowest one set is
        // always a true match (a false one needs a borrow from a matching byte below it).
        const uint64_t found
            = (((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | ((v - ones * 0x20) & ~v)) & highs;
        if (found) {
            // On little-endian the lowest set bit belongs to the earliest byte: a quote at index 2
            // sets bit 23, and 23 >> 3 is 2. Other byte orders leave the loop and let the
            // byte-wise scan below find the place.
            if constexpr (std::endian::native == std::endian::little)
                return p + (std::countr_zero(found) >> 3);
            break;
        }
        p += 8;
    }
    while (p < end && !endsPlainRun(*p))
        ++p;
    return p;
}

bool readHex4(const char* s, const char* end, uint32_t& out)
{
    if (end - s < 4)
        return false;
    out = 0;
    for (int k = 0; k < 4; ++k) {
        const int h = hexValue(s[k]);
        if (h < 0)
            return false;
        out = out * 16 + static_cast<uint32_t>(h);
    }
    return true;
}
} // namespace

// Keeps pointers only, so the text must outlive the reader and every key or Value::text taken from
// it.
Reader::Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

// Moving p_ to the end makes the bounds checks stop later reads as well; the position of the error
// is lost. Returns false so that callers can write "return Fail()".
bool Reader::Fail()
{
    failed_ = true;
    p_ = end_;
    return false;
}

void Reader::SkipWs()
{
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
        ++p_;
}

Type Reader::Peek()
{
    SkipWs();
    if (failed_ || p_ >= end_)
        return Type::Null;
    switch (*p_) {
    case '{': return Type::Object;
    case '[': return Type::Array;
    case '"': return Type::String;
    case 't':
    case 'f': return Type::Bool;
    case 'n': return Type::Null;
    // Any other character, a stray ']' or letter included, counts as a number here; ReadNumber
    // then rejects it.
    default: return Type::Number;
    }
}

bool Reader::Enter(Type type)
{
    // The depth limit protects first_, whose slots 1 to kMaxDepth are used, and also bounds the
    // recursion in Skip().
    if (Peek() != type || depth_ >= kMaxDepth)
        return Fail();
    ++p_;
    first_[++depth_] = true;
    return true;
}

bool Reader::EnterObject() { return Enter(Type::Object); }

bool Reader::EnterArray() { return Enter(Type::Array); }

// On "[1,2]" the first call returns true at 1, the second steps over the comma to 2, and the third
// steps over ']' and returns false. False therefore means either the end or an error; failed_
// tells which.
bool Reader::Next(char close)
{
    if (failed_ || depth_ == 0)
        return Fail();
    SkipWs();
    if (p_ >= end_)
        return Fail();
    if (*p_ == close) {
        ++p_;
        --depth_;
        return false;
    }
    if (first_[depth_]) {
        first_[depth_] = false;
        return true;
    }
    if (*p_ != ',')
        return Fail();
    ++p_;
    SkipWs();
    // A trailing comma is not noticed here. The reader then stands at the closing bracket, where
    // reading a value or a member name fails.
    return true;
}

bool Reader::NextMember(std::string_view& key)
{
    if (!Next('}'))
        return false;
    bool escaped = false;
    if (p_ >= end_ || *p_ != '"' || !ReadString(key, escaped))
        return Fail();
    SkipWs();
    if (p_ >= end_ || *p_ != ':')
        return Fail();
    ++p_;
    return true;
}

bool Reader::NextElement()
{
    return Next(']');
}

bool Reader::Read(Value& out)
{
    // Clears what an earlier read left, since callers may reuse one Value in a loop.
    out = Value();
    out.type = Peek();
    // Peek() also says Null at the end of the text; this check keeps that from passing as a real
    // null.
    if (failed_ || p_ >= end_)
        return Fail();
    switch (out.type) {
    case Type::Object:
    case Type::Array: return Skip();
    case Type::String: return ReadString(out.text, out.escaped) || Fail();
    case Type::Bool:
        out.boolean = *p_ == 't';
        return ReadLiteral(out.boolean ? "true" : "false");
    case Type::Null: return ReadLiteral("null");
    case Type::Number: return ReadNumber(out) || Fail();
    }
    return Fail();
}

// Checks everything it passes over, so damage inside a skipped value is still found. It calls
// itself for nested values, while Read() handles the scalars.
bool Reader::Skip()
{
    const Type type = Peek();
    if (type == Type::Object) {
        // The result can be ignored: after a failed Enter, NextMember() returns false at once and
        // failed_ gives the answer below.
        EnterObject();
        std::string_view key;
        while (NextMember(key))
            if (!Skip())
                return false;
        return !failed_;
    }
    if (type == Type::Array) {
        EnterArray();
        while (NextElement())
            if (!Skip())
                return false;
        return !failed_;
    }
    Value v;
    return Read(v);
}

bool Reader::Finish()
{
    SkipWs();
    return !failed_ && depth_ == 0 && p_ == end_;
}

// Looks at the word alone. In "nullx" the x is left over and fails the next step or Finish().
bool Reader::ReadLiteral(std::string_view word)
{
    if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0)
        return Fail();
    p_ += word.size();
    return true;
}

// Moves p_ only on success. The view it returns still holds the escapes as written.
bool Reader::ReadString(std::string_view& out, bool& escaped)
{
    // p_ is at the opening quote.
    const char* p = p_ + 1;
    const char* const start = p;
    escaped = false;
    for (;;) {
        p = plainRunEnd(p, end_);
        if (p >= end_)
            return false;
        if (*p == '"') {
            out = std::string_view(start, static_cast<size_t>(p - start));
            p_ = p + 1;
            return true;
        }
        if (*p != '\\' || ++p >= end_)
            return false; // a control character, or a backslash at the end
        escaped = true;
        if (*p == 'u') {
            uint32_t cp = 0;
            if (!readHex4(p + 1, end_, cp))
                return false;
            // Goes to the last hex digit; the ++p below steps past it. Whether surrogates pair up
            // is left to Decode.
            p += 4;
        } else if (*p == '\0' || !std::strchr("\"\\/bfnrt", *p)) {
            return false;
        }
        ++p;
    }
}

bool Reader::ReadNumber(Value& n)
{
    const char* start = p_;
    if (p_ < end_ && *p_ == '-')
        ++p_;
    if (p_ >= end_)
        return false;
    // A leading zero stands alone: "01" is read as 0, and the leftover 1 then fails the next step
    // or Finish().
    if (*p_ == '0') {
        ++p_;
    } else if (*p_ >= '1' && *p_ <= '9') {
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
            ++p_;
    } else {
        return false;
    }
    // The scan above and below enforces JSON's number grammar, so from_chars gets only checked
    // characters; "1." and ".5" are refused before it.
    bool plainInteger = true;
    if (p_ < end_ && *p_ == '.') {
        plainInteger = false;
        ++p_;
        if (p_ >= end_ || *p_ < '0' || *p_ > '9')
            return false;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
            ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
        plainInteger = false;
        ++p_;
        if (p_ < end_ && (*p_ == '+' || *p_ == '-'))
            ++p_;
        if (p_ >= end_ || *p_ < '0' || *p_ > '9')
            return false;
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
            ++p_;
    }
    if (plainInteger) {
        long long v = 0;
        const auto res = std::from_chars(start, p_, v);
        // A whole number outside int range falls through to the double path: 3000000000 ends up in
        // number with integral left false.
        if (res.ec == std::errc() && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            n.integral = true;
            n.integer = static_cast<int>(v);
            n.number = static_cast<double>(v);
            return true;
        }
    }
    double d = 0.0;
    const auto res = std::from_chars(start, p_, d);
    if (res.ec != std::errc() && res.ec != std::errc::result_out_of_range)
        return false;
    n.number = d;
    // Whole values written with a fraction or exponent count as integral too, so 1e2 gives integer
    // 100 while 2.5 does not. The range is tested before the cast, which is undefined for values
    // that int cannot hold.
    if (std::isfinite(d) && std::floor(d) == d && d >= std::numeric_limits<int>::min()
        && d <= std::numeric_limits<int>::max()) {
        n.integral = true;
        n.integer = static_cast<int>(d);
    }
    return true;
}

// For escaped text, raw must have passed ReadString: the loop reads the characters after a
// backslash without checking the end.
QString Decode(std::string_view raw, bool escaped)
{
    if (!escaped)
        return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
    std::string out;
    // Enough for the whole result, as no escape decodes to more bytes than it takes up in the
    // source.
    out.reserve(raw.size());
    const char* s = raw.data();
    const char* end = s + raw.size();
    while (s < end) {
        if (*s != '\\') {
            out += *s++;
            continue;
        }
        ++s;
        const char e = *s++;
        switch (e) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            uint32_t cp = 0;
            readHex4(s, end, cp);
            s += 4;
            // Characters above 0xFFFF come as two escapes: D83D and DE00 give 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600. If the second is not a low surrogate, s stays put and that
            // escape is decoded on its own.
            if (cp >= 0xD800 && cp <= 0xDBFF && end - s >= 6 && s[0] == '\\' && s[1] == 'u') {
                uint32_t low = 0;
                if (readHex4(s + 2, end, low) && low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    s += 6;
                }
            }
            if (cp >= 0xD800 && cp <= 0xDFFF)
                cp = 0xFFFD; // a lone surrogate
            appendUtf8(out, cp);
            break;
        }
        default: out += e; break; // '"', '\\', '/'
        }
    }
    return QString::fromStdString(out);
}

} // namespace FastJson
