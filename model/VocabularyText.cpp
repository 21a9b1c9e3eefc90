/*
 * Keeps a text as a view into the table's JSON bytes and decodes it on each read; the shared
 * source pointer must be held with the view, or its bytes could be freed.
 */
#include "VocabularyText.h"

#include "FastJson.h"
#include "RightToLeft.h"

VocabularyText VocabularyText::FromJson(std::shared_ptr<const QByteArray> source, std::string_view raw, bool escaped,
                                        bool rightToLeft)
{
    VocabularyText t;
    t.m_source = std::move(source);
    t.m_raw = raw.data();
    t.m_size = static_cast<uint32_t>(raw.size());
    t.m_escaped = escaped;
    t.m_rightToLeft = rightToLeft;
    return t;
}

QString VocabularyText::toString() const
{
    if (!m_source)
        return m_text;
    const QString text = FastJson::Decode(std::string_view(m_raw, m_size), m_escaped);
    return m_rightToLeft ? RightToLeft::Convert(text) : text;
}
