#pragma once
#include "platform/AudioClip.h"

#include <QList>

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

// Test double: records every clip played, with the volume and mute state at that moment.
class FakeAudioOutput : public AudioOutput {
public:
    struct Played {
        QString name;
        float volume;
        bool muted;
        double lengthSeconds;
    };

    void Play(const AudioClip& clip) override
    {
        played_.append({clip.name, volume_, muted_, clip.lengthSeconds()});
        playing_ = true;
    }
    void Stop() override { playing_ = false; ++stops_; }
    bool IsPlaying() const override { return playing_; }
    void SetVolume(float volume) override { volume_ = volume; }
    float Volume() const override { return volume_; }
    void SetMuted(bool muted) override { muted_ = muted; }
    bool IsMuted() const override { return muted_; }
    void Reinitialize() override { ++reinitializations_; }

    const QList<Played>& PlayedClips() const { return played_; }
    void Clear() { played_.clear(); }
    int Stops() const { return stops_; }
    int Reinitializations() const { return reinitializations_; }
    // The clip ends by itself.
    void Finish() { playing_ = false; }

private:
    QList<Played> played_;
    float volume_ = 1.0f;
    bool muted_ = false;
    bool playing_ = false;
    int stops_ = 0;
    int reinitializations_ = 0;
};
