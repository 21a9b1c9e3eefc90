/*
 * Plays clips on two channels, one for the main clip and one for one-shots, so a one-shot does not
 * cut off the main clip. Start converts the whole clip to the device format first and then lets
 * the sink pull the bytes from a buffer. Volume, mute and pause are shared by both channels and
 * kept in fields, because sinks are made on first use and dropped on reinitialization. Within a
 * channel the sink reads the buffer and the buffer reads the bytes, so they must be stopped and
 * replaced in that order.
 */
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
    StopChannel(main_);
    StopChannel(oneShot_);
}

void QtAudioOutput::LogOnce(const QString& message)
{
    // One flag covers all messages: after a missing device has been logged, a later failure to
    // open stays silent.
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
    // Sinks are tied to the device and format they were made with. Dropping them makes the next
    // Start build new ones; what was playing does not resume.
    for (Channel* channel : {&main_, &oneShot_}) {
        StopChannel(*channel);
        channel->sink.reset();
    }
    OpenDevice();
}

QByteArray QtAudioOutput::Convert(const AudioClip& clip, const QAudioFormat& format)
{
    const int inChannels = clip.channels;
    const int outChannels = format.channelCount();
    const qint64 inFrames = clip.frames();
    if (inChannels <= 0 || outChannels <= 0 || inFrames <= 0 || clip.frequency <= 0 || format.sampleRate() <= 0)
        return {};
    // Input frames per output frame. From 22050 Hz to 44100 Hz the step is 0.5, and 100 input
    // frames give floor(99 / 0.5) + 1 = 199 output frames, the last one exactly on input frame 99.
    const double step = double(clip.frequency) / double(format.sampleRate());
    const qint64 outFrames = qint64(std::floor(double(inFrames - 1) / step)) + 1;
    const int bytesPerSample = format.bytesPerSample();
    QByteArray out(outFrames * outChannels * bytesPerSample, Qt::Uninitialized);
    char* p = out.data();

    // Maps channels: equal counts go straight through, mono is copied to each output, and an
    // output of one channel gets the average. Otherwise channels match by index and surplus
    // outputs repeat the last input, so with stereo on six channels, outputs 2 to 5 play input 1.
    auto sampleAt = [&](qint64 frame, int channel) -> float {
        // Interpolation also asks for frame i + 1, which at the last frame lies one past the end.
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
            // Samples beyond full scale would overflow the integer types below.
            v = std::clamp(v, -1.0f, 1.0f);
            switch (format.sampleFormat()) {
            case QAudioFormat::UInt8:
                *reinterpret_cast<quint8*>(p) = quint8(std::lround((v + 1.0f) * 127.5f));
                break;
            case QAudioFormat::Int16:
                *reinterpret_cast<qint16*>(p) = qint16(std::lround(v * 32767.0f));
                break;
            // Scaled as double because a float rounds 2147483647 up to a value that no longer
            // fits.
            case QAudioFormat::Int32:
                *reinterpret_cast<qint32*>(p) = qint32(std::llround(double(v) * 2147483647.0));
                break;
            case QAudioFormat::Float:
                *reinterpret_cast<float*>(p) = v;
                break;
            // An unknown sample type gives an empty result, which Start takes as nothing to play.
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
    Start(main_, clip);
}

void QtAudioOutput::PlayOneShot(const AudioClip& clip)
{
    StopChannel(oneShot_);
    Start(oneShot_, clip);
}

void QtAudioOutput::Start(Channel& channel, const AudioClip& clip)
{
    if (device_.isNull()) {
        LogOnce(QStringLiteral("no audio output device"));
        return;
    }
    // The channel must already be stopped, as both callers see to, because this replaces the bytes
    // its buffer reads.
    channel.pcm = Convert(clip, format_);
    if (channel.pcm.isEmpty())
        return;
    if (!channel.sink) {
        channel.sink = std::make_unique<QAudioSink>(device_, format_);
        QAudioSink* sink = channel.sink.get();
        // The lambda may hold the raw pointer because the connection ends with its sender, the
        // sink.
        connect(sink, &QAudioSink::stateChanged, this, [sink](QAudio::State state) {
            if (state == QAudio::IdleState)
                sink->stop(); // played once: the buffer ran out
        });
    }
    ApplyVolume();
    // QBuffer reads channel.pcm in place, so the array must stay unchanged until the buffer is
    // gone.
    channel.buffer = std::make_unique<QBuffer>(&channel.pcm);
    channel.buffer->open(QIODevice::ReadOnly);
    channel.sink->start(channel.buffer.get());
    // The failed sink is dropped, so the next Start tries with a new one.
    if (channel.sink->error() != QAudio::NoError) {
        LogOnce(QStringLiteral("the output could not be opened (error %1)").arg(int(channel.sink->error())));
        channel.sink->stop();
        channel.sink.reset();
        channel.buffer.reset();
        return;
    }
    // A clip started during a pause waits at its beginning until SetPaused(false).
    if (paused_)
        channel.sink->suspend();
}

void QtAudioOutput::StopChannel(Channel& channel)
{
    if (channel.sink && channel.sink->state() != QAudio::StoppedState)
        channel.sink->stop();
    channel.buffer.reset();
}

void QtAudioOutput::Stop() { StopChannel(main_); }

bool QtAudioOutput::IsPlaying() const
{
    // Looks at the main clip only; while suspended it counts as not playing.
    return main_.sink && main_.sink->state() == QAudio::ActiveState;
}

void QtAudioOutput::SetPaused(bool paused)
{
    if (paused_ == paused)
        return;
    paused_ = paused;
    for (Channel* channel : {&main_, &oneShot_}) {
        if (!channel->sink)
            continue;
        // The state checks leave stopped and finished channels alone.
        if (paused && channel->sink->state() == QAudio::ActiveState)
            channel->sink->suspend();
        else if (!paused && channel->sink->state() == QAudio::SuspendedState)
            channel->sink->resume();
    }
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
    // volume_ survives muting: at 0.6, muting sets the sinks to 0 and unmuting brings back 0.6.
    for (Channel* channel : {&main_, &oneShot_})
        if (channel->sink)
            channel->sink->setVolume(muted_ ? 0.0 : double(volume_));
}
