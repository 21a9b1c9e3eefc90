#include "platform/QtAudioOutput.h"

#include <QAudioSink>
#include <QDebug>
#include <QMediaDevices>

#include <algorithm>
#include <cmath>

QtAudioOutput::QtAudioOutput(QObject* parent) : QObject(parent)
{
    OpenDevice();
}

QtAudioOutput::~QtAudioOutput()
{
    if (sink_)
        sink_->stop();
}

void QtAudioOutput::LogOnce(const QString& message)
{
    if (logged_)
        return;
    logged_ = true;
    qWarning().noquote() << "audio:" << message << "- sounds are off";
}

void QtAudioOutput::OpenDevice()
{
    device_ = QMediaDevices::defaultAudioOutput();
    if (device_.isNull()) {
        LogOnce(QStringLiteral("no audio output device"));
        return;
    }
    format_ = device_.preferredFormat();
    if (!format_.isValid()) {
        format_.setSampleRate(44100);
        format_.setChannelCount(2);
        format_.setSampleFormat(QAudioFormat::Int16);
    }
}

void QtAudioOutput::Reinitialize()
{
    Stop();
    sink_.reset();
    OpenDevice();
}

QByteArray QtAudioOutput::Convert(const AudioClip& clip, const QAudioFormat& format)
{
    const int inChannels = clip.channels;
    const int outChannels = format.channelCount();
    const qint64 inFrames = clip.frames();
    if (inChannels <= 0 || outChannels <= 0 || inFrames <= 0 || clip.frequency <= 0 || format.sampleRate() <= 0)
        return {};
    const double step = double(clip.frequency) / double(format.sampleRate());
    const qint64 outFrames = qint64(std::floor(double(inFrames - 1) / step)) + 1;
    const int bytesPerSample = format.bytesPerSample();
    QByteArray out(outFrames * outChannels * bytesPerSample, Qt::Uninitialized);
    char* p = out.data();

    auto sampleAt = [&](qint64 frame, int channel) -> float {
        frame = std::clamp<qint64>(frame, 0, inFrames - 1);
        if (inChannels == outChannels)
            return clip.samples[size_t(frame * inChannels + channel)];
        if (inChannels == 1)
            return clip.samples[size_t(frame)];
        if (outChannels == 1) {
            float sum = 0;
            for (int c = 0; c < inChannels; ++c)
                sum += clip.samples[size_t(frame * inChannels + c)];
            return sum / float(inChannels);
        }
        return clip.samples[size_t(frame * inChannels + std::min(channel, inChannels - 1))];
    };

    for (qint64 f = 0; f < outFrames; ++f) {
        const double position = double(f) * step;
        const qint64 i = qint64(position);
        const float t = float(position - double(i));
        for (int c = 0; c < outChannels; ++c) {
            float v = sampleAt(i, c) * (1.0f - t) + sampleAt(i + 1, c) * t;
            v = std::clamp(v, -1.0f, 1.0f);
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                *reinterpret_cast<quint8*>(p) = quint8(std::lround((v + 1.0f) * 127.5f));
                break;
            case QAudioFormat::Int16:
                *reinterpret_cast<qint16*>(p) = qint16(std::lround(v * 32767.0f));
                break;
            case QAudioFormat::Int32:
                *reinterpret_cast<qint32*>(p) = qint32(std::llround(double(v) * 2147483647.0));
                break;
            case QAudioFormat::Float:
                *reinterpret_cast<float*>(p) = v;
                break;
            default:
                return {};
            }
            p += bytesPerSample;
        }
    }
    return out;
}

void QtAudioOutput::Play(const AudioClip& clip)
{
    Stop();
    if (device_.isNull()) {
        LogOnce(QStringLiteral("no audio output device"));
        return;
    }
    pcm_ = Convert(clip, format_);
    if (pcm_.isEmpty())
        return;
    if (!sink_) {
        sink_ = std::make_unique<QAudioSink>(device_, format_);
        connect(sink_.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            if (state == QAudio::IdleState && sink_)
                sink_->stop(); // one-shot: the buffer ran out
        });
    }
    ApplyVolume();
    buffer_ = std::make_unique<QBuffer>(&pcm_);
    buffer_->open(QIODevice::ReadOnly);
    sink_->start(buffer_.get());
    if (sink_->error() != QAudio::NoError) {
        LogOnce(QStringLiteral("the output could not be opened (error %1)").arg(int(sink_->error())));
        sink_->stop();
        sink_.reset();
        buffer_.reset();
    }
}

void QtAudioOutput::Stop()
{
    if (sink_ && sink_->state() != QAudio::StoppedState)
        sink_->stop();
    buffer_.reset();
}

bool QtAudioOutput::IsPlaying() const
{
    return sink_ && sink_->state() == QAudio::ActiveState;
}

void QtAudioOutput::SetVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void QtAudioOutput::SetMuted(bool muted)
{
    muted_ = muted;
    ApplyVolume();
}

void QtAudioOutput::ApplyVolume()
{
    if (sink_)
        sink_->setVolume(muted_ ? 0.0 : double(volume_));
}
