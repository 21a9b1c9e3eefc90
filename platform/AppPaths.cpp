/*
 * Decides where the program keeps its own data and where it finds the built-in data. Environment
 * variables come first in each choice; without them, the built-in folders are searched for in a
 * share folder beside the program and then in the system's data locations.
 */
#include "platform/AppPaths.h"

#include "model/BuiltInResources.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>

namespace {
// The built-in data's folder name below share/ (see the install rules of the top CMakeLists.txt).
const QString kShareName = QStringLiteral("wordsapp");
const QString kResources = QStringLiteral("Resources");
const QString kTranslations = QStringLiteral("translations");
} // namespace

QString AppPaths::DataFolder()
{
    QString folder = qEnvironmentVariable("WORDS_DATA_DIR");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (folder.isEmpty())
        folder = QDir::home().filePath(QStringLiteral(".words"));
    // Created on each call, so a caller of DataFile can open a file for writing without making the
    // folder first.
    QDir().mkpath(folder);
    return QDir::cleanPath(folder);
}

QString AppPaths::DataFile(const QString& name)
{
    return QDir(DataFolder()).filePath(name);
}

QStringList AppPaths::BuiltInDataCandidates()
{
    QStringList candidates;
    // For a program in /opt/app/bin this gives /opt/app/share/wordsapp, so an installed tree can
    // be moved as a whole.
    const QString program = QCoreApplication::applicationDirPath();
    if (!program.isEmpty())
        candidates << QDir::cleanPath(program + QStringLiteral("/../share/") + kShareName);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString candidate = QDir::cleanPath(folder + u'/' + kShareName);
        if (!candidates.contains(candidate))
            candidates << candidate;
    }
    return candidates;
}

QString AppPaths::BuiltInDataFolder()
{
    const QStringList candidates = BuiltInDataCandidates();
    for (const QString& candidate : candidates) {
        // A candidate counts only if it holds the resources folder; an empty share folder does not
        // hide a later one.
        if (QFileInfo(candidate + u'/' + kResources).isDir())
            return candidate;
    }
    // Keeps the warning to one per run, as the search is repeated on every call. The first
    // candidate is still returned, or an empty string if there are none.
    static bool warned = false;
    if (!std::exchange(warned, true))
        qWarning().noquote() << "no built-in data (" + kResources + "/) in any of" << candidates;
    return candidates.value(0);
}

QString AppPaths::ResourcesRoot()
{
    const QString env = qEnvironmentVariable("WORDS_RESOURCES");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    // A root already set in BuiltInResources wins over the search.
    const QString core = BuiltInResources::Root();
    if (!core.isEmpty())
        return QDir::cleanPath(core);
    return BuiltInDataFolder() + u'/' + kResources;
}

QString AppPaths::TranslationsFolder()
{
    const QString env = qEnvironmentVariable("WORDS_TRANSLATIONS");
    if (!env.isEmpty())
        return QDir::cleanPath(env);
    return BuiltInDataFolder() + u'/' + kTranslations;
}

void AppPaths::ApplyResourcesOverride()
{
    const QString env = qEnvironmentVariable("WORDS_RESOURCES");
    if (!env.isEmpty())
        BuiltInResources::SetRoot(env);
}
