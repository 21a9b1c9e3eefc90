#pragma once
#include "platform/AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <QObject>
#include <memory>

class QAudioSink;

// AudioOutput through QAudioSink. The clip is converted to the device's preferred format (sample
// type, channel count, rate). Without a device, or when the sink cannot open, playback is silent
// and the first failure is logged; nothing else happens.
class QtAudioOutput : public QObject, public AudioOutput {
    Q_OBJECT
public:
    explicit QtAudioOutput(QObject* parent = nullptr);
    ~QtAudioOutput() override;

    void Play(const AudioClip& clip) override;
    void PlayOneShot(const AudioClip& clip) override;
    void Stop() override;
    bool IsPlaying() const override;
    void SetPaused(bool paused) override;
    bool IsPaused() const override { return paused_; }
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }
    void SetMuted(bool muted) override;
    bool IsMuted() const override { return muted_; }
    void Reinitialize() override;

    bool HasDevice() const { return !device_.isNull(); }

    // Interleaved float samples converted to `format` (exposed for tests).
    static QByteArray Convert(const AudioClip& clip, const QAudioFormat& format);

private:
    // One sink with what it plays: the main clip, or the one-shots beside it.
    struct Channel {
        std::unique_ptr<QAudioSink> sink;
        std::unique_ptr<QBuffer> buffer;
        QByteArray pcm;
    };
    void OpenDevice();
    void ApplyVolume();
    void LogOnce(const QString& message);
    void Start(Channel& channel, const AudioClip& clip);
    static void StopChannel(Channel& channel);

    QAudioDevice device_;
    QAudioFormat format_;
    Channel main_;
    Channel oneShot_;
    float volume_ = 1.0f;
    bool muted_ = false;
    bool paused_ = false;
    bool logged_ = false;
};
