#include "VocabularyText.h"

#include "FastJson.h"
#include "RightToLeft.h"

VocabularyText::VocabularyText(QString text) : m_data(std::make_shared<const QString>(std::move(text))) {}

VocabularyText VocabularyText::FromJson(std::shared_ptr<const QByteArray> source, std::string_view raw, bool escaped,
                                        bool rightToLeft)
{
    VocabularyText t;
    t.m_offset = static_cast<uint32_t>(raw.data() - source->constData());
    t.m_size = static_cast<uint32_t>(raw.size());
    t.m_data = std::move(source);
    t.m_json = true;
    t.m_escaped = escaped;
    t.m_rightToLeft = rightToLeft;
    return t;
}

QString VocabularyText::toString() const
{
    if (!m_data)
        return {};
    if (!m_json)
        return *static_cast<const QString*>(m_data.get());
    const char* raw = static_cast<const QByteArray*>(m_data.get())->constData() + m_offset;
    const QString text = FastJson::Decode(std::string_view(raw, m_size), m_escaped);
    return m_rightToLeft ? RightToLeft::Convert(text) : text;
}
