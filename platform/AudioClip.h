#pragma once
#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// Decoded sound: interleaved float samples in [-1, 1].
struct AudioClip {
    QString name;
    int channels = 0;
    int frequency = 0;
    std::vector<float> samples;
    qint64 streamFrames = 0; // the length the stream itself gives (its last granule position)

    qint64 frames() const { return channels > 0 ? qint64(samples.size()) / channels : 0; }
    double lengthSeconds() const { return frequency > 0 ? double(frames()) / frequency : 0.0; }
};

// Ogg Vorbis decoding, done by the sound module (BackendModules); none for data that is not Ogg
// Vorbis or holds no sample, and none without the module.
std::optional<AudioClip> DecodeOggVorbis(const QByteArray& data, const QString& name = {});
std::optional<AudioClip> DecodeOggVorbisFile(const QString& path);

// A copy of `clip` re-timed by SoundTouch to `tempo` (0.75 = 75 % speed), pitch kept; named
// clip.name + "_tempo". The output holds at most twice the input's length; without the sound
// module it holds no sample.
AudioClip ProcessTempo(const AudioClip& clip, float tempo);

// Built-in sounds by resource path: "Audio/tap" is <resources>/Audio/tap.ogg.
class BuiltInSounds {
public:
    static QString FilePath(const QString& resourcePath);
    static std::optional<AudioClip> Load(const QString& resourcePath);
};
