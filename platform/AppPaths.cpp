#include "platform/AppPaths.h"

#include <QDir>
#include <QStandardPaths>

#ifdef WORDS_WITH_CORE
#include "model/BuiltInResources.h"
#endif

#ifndef WORDS_RESOURCES_DIR
#define WORDS_RESOURCES_DIR "Resources"
#endif

QString AppPaths::DataFolder()
{
    QString folder = qEnvironmentVariable("WORDS_DATA_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral(".words"));
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QString AppPaths::DataFile(const QString& name)
{
    return QDir(DataFolder()).filePath(name);
}

QString AppPaths::ResourcesRoot()
{
    const QString env = qEnvironmentVariable("WORDS_RESOURCES");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
#ifdef WORDS_WITH_CORE
    return QDir::cleanPath(BuiltInResources::Root());
#else
    return QDir::cleanPath(QStringLiteral(WORDS_RESOURCES_DIR));
#endif
}

void AppPaths::ApplyResourcesOverride()
{
#ifdef WORDS_WITH_CORE
    const QString env = qEnvironmentVariable("WORDS_RESOURCES");
    if (!env.isEmpty())
        BuiltInResources::SetRoot(env);
#endif
}
