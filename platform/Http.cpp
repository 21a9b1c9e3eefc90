#include "platform/Http.h"

FormBody& FormBody::Add(const QString& key, const QString& value)
{
    fields_.append({key, value});
    return *this;
}

QByteArray FormBody::Encoded() const
{
    QByteArray out;
    for (const auto& [key, value] : fields_) {
        if (!out.isEmpty())
            out += '&';
        out += UrlEncode(key).toLatin1();
        out += '=';
        out += UrlEncode(value).toLatin1();
    }
    return out;
}

QString UrlEncode(const QString& value)
{
    return QString::fromLatin1(value.toUtf8().toPercentEncoding());
}

void CancelSignal::Cancel()
{
    if (cancelled_)
        return;
    cancelled_ = true;
    emit cancelled();
}
