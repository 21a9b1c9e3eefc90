/*
 * Builds the address of a word report, encoding the text values so that characters such as &
 * cannot split the query.
 */
#include "ContentReport.h"

#include "Words.h"
#include "platform/Http.h"

QUrl ContentReport::Url(const QString& kind, int playerId, int wordId, const std::optional<QString>& other,
                        const QString& language)
{
    QString query = QStringLiteral("/words.php?report=") + UrlEncode(kind) + QStringLiteral("&playerId=")
        + QString::number(playerId) + QStringLiteral("&wordId=") + QString::number(wordId);
    if (other)
        query += QStringLiteral("&other=") + UrlEncode(*other);
    query += QStringLiteral("&language=") + UrlEncode(language);
    // The query is already percent-encoded, so it is parsed as such; escapes are not encoded
    // twice.
    return QUrl::fromEncoded((Words::domain + query).toUtf8(), QUrl::StrictMode);
}
