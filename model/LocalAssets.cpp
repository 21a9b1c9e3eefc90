/*
 * Stores and finds downloaded pictures and sounds under one root folder. Public calls turn a name
 * into a path through GetImageFilePath or GetAudioFilePath, which check it first and return an
 * empty string for a refused one; the others take that as their signal to stop. Both saves end in
 * writeFile, which replaces the target only once the new content is fully written. Paths are built
 * from the current root on each call, so a changed root applies at once.
 */
#include "LocalAssets.h"

#include "Languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSaveFile>

Q_LOGGING_CATEGORY(lcMedia, "words.media")

namespace {
QString defaultRoot() { return QDir::tempPath() + QStringLiteral("/words-media-cache"); }

QString& rootRef()
{
    static QString root = defaultRoot();
    return root;
}

QString resourcesFolder() { return rootRef() + QStringLiteral("/Assets/Resources"); }

// With learning language "en" the folder is named "Imagesen"; no separator goes between the two
// parts.
QString imageFolder() { return resourcesFolder() + QStringLiteral("/Images") + LanguageConfig::learningLanguage; }

// Inserts voice unchecked, so callers validate it first.
QString audioFolder(const QString& voice)
{
    return resourcesFolder() + QStringLiteral("/Audio") + LanguageConfig::learningLanguage + u'/' + voice;
}

// Creates the folder if needed. On failure an earlier file at path stays as it was, because the
// bytes go to a temporary file until commit().
bool writeFile(const QString& folder, const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(folder)) {
        qCWarning(lcMedia) << "cannot create media folder" << folder;
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        qCWarning(lcMedia) << "cannot open media file" << path << file.errorString();
        return false;
    }
    // flush() before commit(): QSaveFile's commit does not notice a buffered write that the disk
    // refused (full disk, size limit) and would rename a cut-short file into place.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        qCWarning(lcMedia) << "cannot write media file" << path << file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        qCWarning(lcMedia) << "cannot store media file" << path << file.errorString();
        return false;
    }
    return true;
}

MediaSaveResult saved(bool written) { return {written ? MediaSave::Saved : MediaSave::WriteFailed}; }
} // namespace

void LocalAssets::SetRoot(const QString& root) { rootRef() = root; }

QString LocalAssets::Root() { return rootRef(); }

bool LocalAssets::IsValidFileName(const QString& fileName)
{
    // The name goes into a path unchanged, so separators and dots must not match: "123" and
    // "123-0" pass, "123-2", "../1" and an empty name do not.
    static const QRegularExpression kName(QStringLiteral("^[0-9]{1,10}(-[01])?$"));
    return kName.match(fileName).hasMatch();
}

bool LocalAssets::IsValidVoiceFolder(const QString& voiceType)
{
    static const QRegularExpression kVoice(QStringLiteral("^(GB|US|MIXED)_(MALE|FEMALE)$"));
    return kVoice.match(voiceType).hasMatch();
}

QString LocalAssets::GetImageFilePath(const QString& fileName)
{
    if (!IsValidFileName(fileName)) {
        qCWarning(lcMedia) << "refused media name" << fileName;
        return {};
    }
    return imageFolder() + u'/' + fileName;
}

QString LocalAssets::GetAudioFilePath(const QString& fileName, const QString& voiceType)
{
    if (!IsValidFileName(fileName) || !IsValidVoiceFolder(voiceType)) {
        qCWarning(lcMedia) << "refused media name" << voiceType << fileName;
        return {};
    }
    return audioFolder(voiceType) + u'/' + fileName;
}

bool LocalAssets::IsImageFileExists(const QString& fileName)
{
    const QString path = GetImageFilePath(fileName);
    // A refused name counts as absent, though it is also logged. isFile() keeps a folder of that
    // name from counting.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool LocalAssets::IsAudioFileExists(const QString& fileName, const QString& voiceType)
{
    const QString path = GetAudioFilePath(fileName, voiceType);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

MediaSaveResult LocalAssets::SaveImage(const QByteArray& imageBytes, const QString& imageFileName)
{
    const QString path = GetImageFilePath(imageFileName);
    // Stops before writeFile, so a refused name does not even create the folder.
    if (path.isEmpty())
        return {MediaSave::RefusedName};
    return saved(writeFile(imageFolder(), path, imageBytes));
}

MediaSaveResult LocalAssets::SaveAudio(const QByteArray& audioBytes, const QString& audioFileName,
                                       const QString& voiceType)
{
    const QString path = GetAudioFilePath(audioFileName, voiceType);
    if (path.isEmpty())
        return {MediaSave::RefusedName};
    // The path check above has already approved voiceType for use as a folder name.
    return saved(writeFile(audioFolder(voiceType), path, audioBytes));
}

std::optional<QByteArray> LocalAssets::LoadImage(const QString& imageFileName)
{
    const QString path = GetImageFilePath(imageFileName);
    // A picture not downloaded yet is an ordinary case and gives none without a log entry; failing
    // to open an existing file is logged.
    if (path.isEmpty() || !QFileInfo(imageFolder()).isDir() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(lcMedia) << "cannot read media file" << path << file.errorString();
        return std::nullopt;
    }
    // An empty file gives an empty array, not none.
    return file.readAll();
}

// Restores the path only; files already written stay on disk.
void LocalAssets::ResetForTests() { rootRef() = defaultRoot(); }
