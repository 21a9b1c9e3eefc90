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
    void Stop() override;
    bool IsPlaying() const override;
    void SetVolume(float volume) override;
    float Volume() const override { return volume_; }
    void SetMuted(bool muted) override;
    bool IsMuted() const override { return muted_; }
    void Reinitialize() override;

    bool HasDevice() const { return !device_.isNull(); }

    // Interleaved float samples converted to `format` (exposed for tests).
    static QByteArray Convert(const AudioClip& clip, const QAudioFormat& format);

private:
    void OpenDevice();
    void ApplyVolume();
    void LogOnce(const QString& message);

    QAudioDevice device_;
    QAudioFormat format_;
    std::unique_ptr<QAudioSink> sink_;
    std::unique_ptr<QBuffer> buffer_;
    QByteArray pcm_;
    float volume_ = 1.0f;
    bool muted_ = false;
    bool logged_ = false;
};
