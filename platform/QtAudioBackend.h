#pragma once
#include "platform/AudioBackend.h"

// The sound module's back end: QtAudioOutput, libvorbisfile and SoundTouch. Also linked directly
// into the tests.
class QtAudioBackend : public AudioBackend {
public:
    std::unique_ptr<AudioOutput> CreateOutput() override;
    std::optional<AudioClip> DecodeOggVorbis(const QByteArray& data, const QString& name) override;
    AudioClip ProcessTempo(const AudioClip& clip, float tempo) override;
    static QtAudioBackend& Instance();
};
