/*
 * Looks each setting up through Value: environment variable, then the INI file in the data folder,
 * then the fallback.
 */
#include "platform/AppSettings.h"
#include "platform/AppPaths.h"

#include <QSettings>

QString AppSettings::FilePath()
{
    return AppPaths::DataFile(QStringLiteral("settings.ini"));
}

// A variable that is set but empty still wins and yields an empty string; the fallback applies
// only when the key is absent from the file. An empty envName skips the environment.
QString AppSettings::Value(const QString& key, const QString& envName, const QString& fallback)
{
    if (!envName.isEmpty() && qEnvironmentVariableIsSet(envName.toUtf8().constData()))
        return qEnvironmentVariable(envName.toUtf8().constData());
    QSettings file(FilePath(), QSettings::IniFormat);
    return file.value(key, fallback).toString();
}

QString AppSettings::ServerBase()
{
    return Value(QStringLiteral("server"), QStringLiteral("WORDS_SERVER"),
                 QStringLiteral("https://127.0.0.1:8443/edu"));
}

QString AppSettings::ServerCaFile()
{
    return Value(QStringLiteral("server_ca"), QStringLiteral("WORDS_SERVER_CA"));
}

QString AppSettings::StorePage()
{
    return Value(QStringLiteral("store_page"), QStringLiteral("WORDS_STORE_PAGE"));
}

QString AppSettings::GameVoice()
{
    return Value(QStringLiteral("game_voice"), QStringLiteral("WORDS_GAME_VOICE"));
}
