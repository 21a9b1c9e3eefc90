#pragma once
#include "platform/AudioClip.h"


// The one audio output source. Play plays a clip once and replaces the clip that was playing;
// PlayOneShot plays a short sound once over it, and Stop leaves one-shots alone. Volume, mute and
// the global pause belong to the source, not to the clip.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(const AudioClip& clip) = 0;
    virtual void PlayOneShot(const AudioClip& clip) { Play(clip); }
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // The global pause: while set, nothing is heard and playback waits.
    virtual void SetPaused(bool paused) { (void)paused; }
    virtual bool IsPaused() const { return false; }
    virtual void SetVolume(float volume) = 0;
    virtual float Volume() const = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual bool IsMuted() const = 0;
    // Re-opens the output on the current default device with the current settings.
    virtual void Reinitialize() = 0;
};
