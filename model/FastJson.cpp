#include "FastJson.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace FastJson {

namespace {
constexpr int kMaxDepth = 64;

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

uint32_t Document::newNode()
{
    nodes_.emplace_back();
    return static_cast<uint32_t>(nodes_.size() - 1);
}

void Document::skipWs()
{
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t'))
        ++p_;
}

bool Document::Parse(const QByteArray& utf8)
{
    source_ = utf8;
    p_ = source_.constData();
    end_ = p_ + source_.size();
    nodes_.clear();
    nodes_.reserve(static_cast<size_t>(source_.size() / 6 + 16));
    newNode();
    skipWs();
    if (!parseValue(0, 0))
        return false;
    skipWs();
    return p_ == end_;
}

bool Document::parseString(std::string_view& out, bool& escaped)
{
    // p_ is at the opening quote.
    ++p_;
    const char* start = p_;
    escaped = false;
    while (p_ < end_) {
        const char c = *p_;
        if (c == '"') {
            out = std::string_view(start, static_cast<size_t>(p_ - start));
            ++p_;
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
        if (c == '\\') {
            escaped = true;
            if (++p_ >= end_)
                return false;
            const char e = *p_;
            if (e == 'u') {
                uint32_t cp = 0;
                if (!readHex4(p_ + 1, end_, cp))
                    return false;
                p_ += 4;
            } else if (!std::strchr("\"\\/bfnrt", e) || e == '\0') {
                return false;
            }
        }
        ++p_;
    }
    return false;
}

bool Document::parseNumber(Node& n)
{
    const char* start = p_;
    if (p_ < end_ && *p_ == '-')
        ++p_;
    if (p_ >= end_)
        return false;
    if (*p_ == '0') {
        ++p_;
    } else if (*p_ >= '1' && *p_ <= '9') {
        while (p_ < end_ && *p_ >= '0' && *p_ <= '9')
            ++p_;
    } else {
        return false;
    }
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
    n.type = Type::Number;
    if (plainInteger) {
        long long v = 0;
        const auto res = std::from_chars(start, p_, v);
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
    if (std::isfinite(d) && std::floor(d) == d && d >= std::numeric_limits<int>::min()
        && d <= std::numeric_limits<int>::max()) {
        n.integral = true;
        n.integer = static_cast<int>(d);
    }
    return true;
}

bool Document::parseValue(uint32_t index, int depth)
{
    if (depth > kMaxDepth || p_ >= end_)
        return false;
    const char c = *p_;
    if (c == '{' || c == '[') {
        const bool isObject = c == '{';
        nodes_[index].type = isObject ? Type::Object : Type::Array;
        ++p_;
        skipWs();
        const char close = isObject ? '}' : ']';
        if (p_ < end_ && *p_ == close) {
            ++p_;
            return true;
        }
        uint32_t last = 0;
        while (true) {
            std::string_view key;
            if (isObject) {
                if (p_ >= end_ || *p_ != '"')
                    return false;
                bool esc = false;
                if (!parseString(key, esc))
                    return false;
                skipWs();
                if (p_ >= end_ || *p_ != ':')
                    return false;
                ++p_;
                skipWs();
            }
            const uint32_t child = newNode();
            nodes_[child].key = key;
            if (last)
                nodes_[last].next = child;
            else
                nodes_[index].firstChild = child;
            last = child;
            if (!parseValue(child, depth + 1))
                return false;
            skipWs();
            if (p_ >= end_)
                return false;
            if (*p_ == ',') {
                ++p_;
                skipWs();
                continue;
            }
            if (*p_ == close) {
                ++p_;
                return true;
            }
            return false;
        }
    }
    if (c == '"') {
        std::string_view s;
        bool esc = false;
        if (!parseString(s, esc))
            return false;
        nodes_[index].type = Type::String;
        nodes_[index].text = s;
        nodes_[index].escaped = esc;
        return true;
    }
    auto literal = [this](const char* word) {
        const size_t n = std::strlen(word);
        if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0)
            return false;
        p_ += n;
        return true;
    };
    if (c == 't' || c == 'f') {
        const bool value = c == 't';
        if (!literal(value ? "true" : "false"))
            return false;
        nodes_[index].type = Type::Bool;
        nodes_[index].boolean = value;
        return true;
    }
    if (c == 'n') {
        nodes_[index].type = Type::Null;
        return literal("null");
    }
    Node& n = nodes_[index];
    return parseNumber(n);
}

const Node* Document::Member(const Node& obj, std::string_view key) const
{
    if (obj.type != Type::Object)
        return nullptr;
    for (const Node* c = FirstChild(obj); c; c = Next(*c))
        if (c->key == key)
            return c;
    return nullptr;
}

size_t Document::ChildCount(const Node& n) const
{
    size_t count = 0;
    for (const Node* c = FirstChild(n); c; c = Next(*c))
        ++count;
    return count;
}

QString Document::String(const Node& n)
{
    if (n.type != Type::String)
        return {};
    if (!n.escaped)
        return QString::fromUtf8(n.text.data(), static_cast<qsizetype>(n.text.size()));
    std::string out;
    out.reserve(n.text.size());
    const char* s = n.text.data();
    const char* end = s + n.text.size();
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
