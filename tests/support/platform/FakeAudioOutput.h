/*
 * Stands in for sound output by changing only flags, counters and a list that tests read back.
 * Play turns the playing state on, and it stays on until Stop or Finish, since no clock ends a
 * clip here.
 */
#pragma once
#include "platform/AudioOutput.h"

#include <QList>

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
        // Muted clips are recorded too, so a test has to look at the muted field.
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
    // Rises on every Stop, even with nothing playing, while Finish leaves it unchanged.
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
