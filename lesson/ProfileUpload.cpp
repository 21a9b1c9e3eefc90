/*
 * Builds the address and form that save the profile on the word server, sent together with the
 * learning language.
 */
#include "ProfileUpload.h"

#include "Languages.h"
#include "Player.h"
#include "RecordsJson.h"
#include "Words.h"

QUrl ProfileUpload::Url() { return QUrl(Words::domain + QStringLiteral("/words.php")); }

FormBody ProfileUpload::Body()
{
    FormBody body;
    body.Add(QStringLiteral("op"), QStringLiteral("saveProfile"))
        .Add(QStringLiteral("language"), LanguageConfig::learningLanguage)
        .Add(QStringLiteral("data"), RecordsJson::ProfileToText(Player::profile));
    return body;
}
