#pragma once
#include "platform/AudioClip.h"
#include "platform/AudioOutput.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

// What the sound module provides: the output device, Ogg Vorbis decoding and SoundTouch re-timing.
// Header-only, so that the module and the program share no code but Qt's.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // A new output on the current default device.
    virtual std::unique_ptr<AudioOutput> CreateOutput() = 0;
    virtual std::optional<AudioClip> DecodeOggVorbis(const QByteArray& data, const QString& name) = 0;
    virtual AudioClip ProcessTempo(const AudioClip& clip, float tempo) = 0;
};
