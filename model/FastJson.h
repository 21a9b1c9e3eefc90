#pragma once

// A small, strict JSON reader for the built-in tables: one pass
// into a flat node array, strings left in the source until read. Much faster than a
// general document model on the profile's long word list.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>
#include <vector>

namespace FastJson {

enum class Type : uint8_t { Null, Bool, Number, String, Array, Object };

struct Node {
    Type type = Type::Null;
    bool boolean = false;
    bool escaped = false;     // string holds escapes: decode on read
    bool integral = false;    // number is a whole number within int range
    int integer = 0;
    double number = 0.0;
    std::string_view text;    // string contents (without quotes), raw
    std::string_view key;     // member name in an object (raw; names used here have no escapes)
    uint32_t firstChild = 0;  // 0 = none (node 0 is the root)
    uint32_t next = 0;        // next sibling, 0 = none
};

class Document {
public:
    // False when the text is not one complete JSON value (nothing else may follow).
    bool Parse(const QByteArray& utf8);
    const Node& Root() const { return nodes_[0]; }

    // Member of an object by name; nullptr when absent or when obj is not an object.
    const Node* Member(const Node& obj, std::string_view key) const;
    const Node* FirstChild(const Node& n) const { return n.firstChild ? &nodes_[n.firstChild] : nullptr; }
    const Node* Next(const Node& n) const { return n.next ? &nodes_[n.next] : nullptr; }
    size_t ChildCount(const Node& n) const;
    static QString String(const Node& n);

private:
    bool parseValue(uint32_t index, int depth);
    bool parseString(std::string_view& out, bool& escaped);
    bool parseNumber(Node& n);
    void skipWs();
    uint32_t newNode();

    QByteArray source_;
    const char* p_ = nullptr;
    const char* end_ = nullptr;
    std::vector<Node> nodes_;
};

} // namespace FastJson
