/*
 * Hands decoding and tempo changes to the audio back end and supplies the result when there is
 * none. Built-in sounds go from resource path to .ogg file to DecodeOggVorbisFile and then
 * DecodeOggVorbis; a failed step comes back as nullopt.
 */
#include "platform/AudioClip.h"
#include "platform/AppPaths.h"
#include "platform/AudioBackend.h"
#include "platform/BackendModules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

std::optional<AudioClip> DecodeOggVorbis(const QByteArray& data, const QString& name)
{
    AudioBackend* backend = BackendModules::Audio();
    if (!backend || data.isEmpty())
        return std::nullopt;
    return backend->DecodeOggVorbis(data, name);
}

std::optional<AudioClip> DecodeOggVorbisFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return DecodeOggVorbis(file.readAll(), QFileInfo(path).completeBaseName());
}

AudioClip ProcessTempo(const AudioClip& clip, float tempo)
{
    if (AudioBackend* backend = BackendModules::Audio())
        return backend->ProcessTempo(clip, tempo);
    // Without a back end the clip has format and name but no samples, so frames() is 0.
    AudioClip out;
    out.name = clip.name + QStringLiteral("_tempo");
    out.channels = clip.channels;
    out.frequency = clip.frequency;
    return out;
}

QString BuiltInSounds::FilePath(const QString& resourcePath)
{
    return QDir(AppPaths::ResourcesRoot()).filePath(resourcePath + QStringLiteral(".ogg"));
}

std::optional<AudioClip> BuiltInSounds::Load(const QString& resourcePath)
{
    // Refuses a path with two dots in a row, even inside a name such as a..b.
    if (resourcePath.contains(QLatin1String("..")))
        return std::nullopt;
    auto clip = DecodeOggVorbisFile(FilePath(resourcePath));
    if (clip)
        clip->name = QFileInfo(resourcePath).fileName();
    return clip;
}
