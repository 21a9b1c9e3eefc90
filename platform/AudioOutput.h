#pragma once
#include "platform/AudioClip.h"


// The one audio output source. Play is one-shot and replaces whatever was playing. Volume and mute
// belong to the source, not to the clip.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const AudioClip& clip) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    // Re-opens the output on the current default device with the current settings.
    virtual void Reinitialize() = 0;
};
