#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>
#include <string_view>

// A text of the word tables (example sentences, explanations) kept as its JSON source and
// decoded each time it is read: most words' sentences are never shown in a session, and
// decoding them all at load was most of the load's time and memory. A text set from a
// QString holds that string.
class VocabularyText {
public:
    VocabularyText() = default;
    VocabularyText(QString text);
    VocabularyText(const char* utf8) : VocabularyText(QString::fromUtf8(utf8)) {}

    // raw is a JSON string's contents (no quotes) inside *source; escaped: it holds escapes.
    static VocabularyText FromJson(std::shared_ptr<const QByteArray> source, std::string_view raw, bool escaped,
                                   bool rightToLeft);

    QString toString() const;
    operator QString() const { return toString(); }
    bool isEmpty() const { return m_json ? m_size == 0 : !m_data || static_cast<const QString*>(m_data.get())->isEmpty(); }
    bool contains(const QString& part, Qt::CaseSensitivity cs = Qt::CaseSensitive) const
    {
        return toString().contains(part, cs);
    }
    QString trimmed() const { return toString().trimmed(); }

    friend bool operator==(const VocabularyText& a, const QString& b) { return a.toString() == b; }
    friend bool operator==(const VocabularyText& a, const VocabularyText& b) { return a.toString() == b.toString(); }

private:
    // Small, as every word holds six: the table's bytes (m_json) or the QString set, shared.
    std::shared_ptr<const void> m_data;
    uint32_t m_offset = 0; // of the JSON text in the table's bytes
    uint32_t m_size : 29 = 0;
    uint32_t m_json : 1 = 0;
    uint32_t m_escaped : 1 = 0;
    uint32_t m_rightToLeft : 1 = 0;
};
