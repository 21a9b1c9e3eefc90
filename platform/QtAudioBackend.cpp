/*
 * Turns Ogg Vorbis bytes into interleaved float clips, changes the tempo of such clips and hands
 * out device outputs. Decoding runs libvorbisfile over a byte array in memory, through callbacks
 * that share one read position. Decoding and tempo change each build a new clip and keep nothing
 * between calls.
 */
#include "platform/QtAudioBackend.h"

#include "platform/QtAudioOutput.h"

#include <SoundTouch.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace {

// Read cursor over bytes it does not own: the array must outlive the OggVorbis_File that reads
// through it.
struct MemorySource {
    const QByteArray* data;
    qint64 position = 0;
};

// Works like fread and returns whole items, 0 at the end. With size 1, count 4096 and 100 bytes
// left it copies 100 and returns 100.
size_t ReadMemory(void* out, size_t size, size_t count, void* source)
{
    auto* m = static_cast<MemorySource*>(source);
    const qint64 wanted = qint64(size) * qint64(count);
    const qint64 left = std::max<qint64>(0, m->data->size() - m->position);
    const qint64 n = std::min(wanted, left);
    if (n > 0)
        std::memcpy(out, m->data->constData() + m->position, size_t(n));
    m->position += n;
    return size > 0 ? size_t(n) / size : 0;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence)
{
    auto* m = static_cast<MemorySource*>(source);
    qint64 base = 0;
    switch (whence) {
    case SEEK_SET: base = 0; break;
    case SEEK_CUR: base = m->position; break;
    case SEEK_END: base = m->data->size(); break;
    default: return -1;
    }
    const qint64 target = base + offset;
    // A target equal to the size is allowed, since libvorbisfile seeks to the very end to measure
    // the stream.
    if (target < 0 || target > m->data->size())
        return -1;
    m->position = target;
    return 0;
}

long TellMemory(void* source)
{
    return long(static_cast<MemorySource*>(source)->position);
}

} // namespace

std::optional<AudioClip> QtAudioBackend::DecodeOggVorbis(const QByteArray& data, const QString& name)
{
    if (data.isEmpty())
        return std::nullopt;
    MemorySource source{&data};
    OggVorbis_File file;
    // The missing close callback leaves the bytes to the caller; ov_clear then frees decoder state
    // only.
    const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return std::nullopt;

    AudioClip clip;
    clip.name = name;
    const vorbis_info* info = ov_info(&file, -1);
    if (!info || info->channels <= 0 || info->rate <= 0) {
        ov_clear(&file);
        return std::nullopt;
    }
    clip.channels = info->channels;
    clip.frequency = int(info->rate);
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    // The total is negative when the length cannot be found. It only sizes the reservation and
    // streamFrames; the loop below runs until the decoder reports the end.
    if (total > 0) {
        clip.streamFrames = total;
        clip.samples.reserve(size_t(total) * size_t(clip.channels));
    }

    int section = 0;
    bool failed = false;
    for (;;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == 0)
            break;
        if (frames < 0) {
            // A hole is a gap in the data after which decoding can go on. Other negative results
            // discard the whole clip.
            if (frames == OV_HOLE)
                continue;
            failed = true;
            break;
        }
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != clip.channels) {
            failed = true; // a chained stream with another layout: not a clip we can play
            break;
        }
        // The decoder gives one array per channel, while the clip wants them frame by frame: left,
        // right, left, right for stereo.
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < clip.channels; ++c)
                clip.samples.push_back(pcm[c][f]);
    }
    ov_clear(&file);
    if (failed || clip.samples.empty())
        return std::nullopt;
    return clip;
}

AudioClip QtAudioBackend::ProcessTempo(const AudioClip& clip, float tempo)
{
    AudioClip out;
    out.name = clip.name + QStringLiteral("_tempo");
    out.channels = clip.channels;
    out.frequency = clip.frequency;
    if (clip.channels <= 0 || clip.frequency <= 0 || clip.samples.empty())
        return out;

    soundtouch::SoundTouch touch;
    touch.setSampleRate(uint(clip.frequency));
    touch.setChannels(uint(clip.channels));
    touch.setTempo(tempo);

    const std::vector<float>& input = clip.samples; // frames x channels, interleaved
    // SoundTouch counts frames, not floats: 2000 floats of stereo are passed as 1000.
    touch.putSamples(input.data(), uint(clip.frames()));
    // Pushes out the tail that SoundTouch still holds back for its overlapping windows; without it
    // the end of the clip would be missing.
    touch.flush();

    std::vector<float> buffer(input.size() * 2);
    const uint received = touch.receiveSamples(buffer.data(), uint(buffer.size() / size_t(clip.channels)));
    buffer.resize(size_t(received) * size_t(clip.channels));
    out.samples = std::move(buffer);
    return out;
}

std::unique_ptr<AudioOutput> QtAudioBackend::CreateOutput()
{
    return std::make_unique<QtAudioOutput>();
}

QtAudioBackend& QtAudioBackend::Instance()
{
    static QtAudioBackend backend;
    return backend;
}
