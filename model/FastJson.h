#pragma once

// A small, strict JSON reader for the built-in tables: a pull reader that walks the text in
// place, with no node tree and no allocation; strings stay in the source until decoded.

#include <QString>

#include <cstdint>
#include <string_view>

namespace FastJson {

enum class Type : uint8_t { Null, Bool, Number, String, Array, Object };

// One value as read: a scalar's contents, or only the type of an object or array (skipped).
struct Value {
    Type type = Type::Null;
    bool boolean = false;
    bool escaped = false;     // string holds escapes: decode on read
    bool integral = false;    // number is a whole number within int range
    int integer = 0;
    double number = 0.0;
    std::string_view text;    // string contents (without quotes), raw
};

// The text of a JSON string's raw contents (no quotes); escaped: it holds escapes.
QString Decode(std::string_view raw, bool escaped);
inline QString Decode(const Value& v) { return v.type == Type::String ? Decode(v.text, v.escaped) : QString(); }

// Reads one JSON text front to back. Any error sticks: every later call fails, and Finish()
// says false. Member names are returned raw (the names used here have no escapes).
class Reader {
public:
    explicit Reader(std::string_view text);

    // The type of the value the reader stands at (Null also when the text is damaged there).
    Type Peek();
    // Step into the object or array the reader stands at.
    bool EnterObject();
    bool EnterArray();
    // Inside an object: the next member's name, the reader then stands at its value; false at
    // the object's end (which is stepped over) or on an error.
    bool NextMember(std::string_view& key);
    // Inside an array: true when another element follows, the reader standing at it; false at
    // the array's end (which is stepped over) or on an error.
    bool NextElement();
    // Reads the value the reader stands at; an object or an array is checked and skipped.
    bool Read(Value& out);
    bool Skip();
    // True when the whole text was one complete value, read without error to its end.
    bool Finish();
    bool Failed() const { return failed_; }

private:
    bool Fail();
    bool Enter(Type type);
    bool Next(char close);
    bool ReadString(std::string_view& out, bool& escaped);
    bool ReadNumber(Value& out);
    bool ReadLiteral(std::string_view word);
    void SkipWs();

    static constexpr int kMaxDepth = 64;
    const char* p_;
    const char* end_;
    int depth_ = 0;
    bool first_[kMaxDepth + 1] = {}; // per open container: no element read yet
    bool failed_ = false;
};

} // namespace FastJson
