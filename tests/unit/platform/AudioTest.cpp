/*
 * Checks decoding, slowing down, converting and playing sound, plus the recognition of JPEG data.
 * The speech tests share one recording: a phrase is spoken to WAV, encoded to Ogg Vorbis, decoded
 * to a clip, slowed down by ProcessTempo and compared with the input in length and pitch. Other
 * tests feed damaged or foreign bytes to the decoders, and small made-up clips to the Qt output
 * and the recording fake. The tests that need the two external programs fail where these are not
 * installed.
 */
#include "platform/AudioClip.h"
#include "platform/FakeAudioOutput.h"
#include "platform/Media.h"
#include "platform/QtAudioOutput.h"
#include "TestMain.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// A spoken phrase made with espeak-ng and encoded with oggenc, once for the whole suite.
class SpokenClip : public ::testing::Test {
protected:
    // Leaves oggPath empty if either program is missing, fails or takes over 20 seconds, which is
    // why the tests of this fixture check the path first.
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        const QString wav = dir->filePath(QStringLiteral("x.wav"));
        QProcess speak;
        speak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), wav, QStringLiteral("hello world, this is a test")});
        if (!speak.waitForFinished(20000) || speak.exitCode() != 0)
            return;
        QProcess encode;
        encode.start(QStringLiteral("oggenc"), {QStringLiteral("-Q"), wav});
        if (!encode.waitForFinished(20000) || encode.exitCode() != 0)
            return;
        oggPath = dir->filePath(QStringLiteral("x.ogg"));
    }
    static void TearDownTestSuite() { delete dir; }
    static QByteArray OggBytes()
    {
        QFile f(oggPath);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    static QTemporaryDir* dir;
    static QString oggPath;
};
QTemporaryDir* SpokenClip::dir = nullptr;
QString SpokenClip::oggPath;

// Averages the channels of each frame. Samples are interleaved, so in a stereo clip channel 1 of
// frame 3 is at 3 * 2 + 1 = 7.
std::vector<float> Mono(const AudioClip& clip)
{
    std::vector<float> mono(size_t(clip.frames()));
    for (qint64 f = 0; f < clip.frames(); ++f) {
        float sum = 0;
        for (int c = 0; c < clip.channels; ++c)
            sum += clip.samples[size_t(f * clip.channels + c)];
        mono[size_t(f)] = sum / float(clip.channels);
    }
    return mono;
}

// Median fundamental frequency of the voiced frames, by normalised autocorrelation (60-400 Hz).
double MedianPitch(const AudioClip& clip)
{
    const std::vector<float> x = Mono(clip);
    const int rate = clip.frequency;
    const int frame = rate / 25; // 40 ms
    // A lag is one period in samples, so the highest pitch gives the smallest lag. At 22050 Hz a
    // frame has 882 samples and lags run from 55 to 367.
    const int minLag = rate / 400, maxLag = rate / 60;
    double peak = 0;
    for (float v : x)
        peak = std::max(peak, double(std::fabs(v)));
    std::vector<double> estimates;
    // Frames overlap by half. Counting maxLag in the bound keeps x[start + i + lag] inside the
    // clip, and a clip too short for one frame gives no estimate.
    for (size_t start = 0; start + size_t(frame + maxLag) < x.size(); start += size_t(frame / 2)) {
        double energy = 0;
        for (int i = 0; i < frame; ++i)
            energy += double(x[start + i]) * x[start + i];
        if (std::sqrt(energy / frame) < 0.1 * peak)
            continue;
        double best = 0;
        int bestLag = 0;
        for (int lag = minLag; lag <= maxLag; ++lag) {
            double num = 0, e1 = 0, e2 = 0;
            for (int i = 0; i < frame; ++i) {
                num += double(x[start + i]) * x[start + i + lag];
                e1 += double(x[start + i]) * x[start + i];
                e2 += double(x[start + i + lag]) * x[start + i + lag];
            }
            // Dividing by both energies keeps r at 1 or below whatever the loudness, and the tiny
            // term avoids a division by zero in silence. A period of 110 samples at 22050 Hz peaks
            // at lag 110, about 200 Hz.
            const double r = num / std::sqrt(e1 * e2 + 1e-12);
            // Strictly greater, so on a tie the shorter lag wins and the pitch is not read an
            // octave too low.
            if (r > best) {
                best = r;
                bestLag = lag;
            }
        }
        if (best > 0.7 && bestLag > 0)
            estimates.push_back(double(rate) / bestLag);
    }
    // 0 means no voiced frame was found; the median below needs at least one value.
    if (estimates.empty())
        return 0;
    // Puts only the middle value in its place, without a full sort; for an even count it is the
    // upper of the two.
    std::nth_element(estimates.begin(), estimates.begin() + estimates.size() / 2, estimates.end());
    return estimates[estimates.size() / 2];
}

} // namespace

TEST_F(SpokenClip, DecodesSpeech)
{
    ASSERT_FALSE(oggPath.isEmpty()) << "espeak-ng or oggenc failed";
    const auto clip = DecodeOggVorbisFile(oggPath);
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->name, QStringLiteral("x"));
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_GT(clip->lengthSeconds(), 1.0);
    EXPECT_LT(clip->lengthSeconds(), 5.0);
    EXPECT_TRUE(IsOggVorbis(OggBytes()));
    const auto fromMemory = DecodeOggVorbis(OggBytes(), QStringLiteral("mem"));
    ASSERT_TRUE(fromMemory.has_value());
    EXPECT_EQ(fromMemory->samples.size(), clip->samples.size());
}

TEST_F(SpokenClip, SlowPlaybackIsLongerByFourThirdsAndKeepsThePitch)
{
    ASSERT_FALSE(oggPath.isEmpty());
    const auto clip = DecodeOggVorbisFile(oggPath);
    ASSERT_TRUE(clip.has_value());
    const AudioClip slow = ProcessTempo(*clip, 0.75f);
    EXPECT_EQ(slow.name, QStringLiteral("x_tempo"));
    EXPECT_EQ(slow.channels, clip->channels);
    EXPECT_EQ(slow.frequency, clip->frequency);
    // Tempo 0.75 stretches time by 1 / 0.75 = 1.333. Plain resampling would give the same length
    // but a pitch ratio of 0.75, which the pitch check below would catch.
    const double ratio = slow.lengthSeconds() / clip->lengthSeconds();
    EXPECT_NEAR(ratio, 4.0 / 3.0, 0.04) << "ratio " << ratio;

    const double before = MedianPitch(*clip);
    const double after = MedianPitch(slow);
    // Rules out the 0 of a clip with no pitch before it is used as a divisor.
    ASSERT_GT(before, 60.0);
    EXPECT_NEAR(after / before, 1.0, 0.04) << before << " Hz -> " << after << " Hz";
}

TEST_F(SpokenClip, ReTimedClipIsCutAtTwiceTheInput)
{
    ASSERT_FALSE(oggPath.isEmpty());
    const auto clip = DecodeOggVorbisFile(oggPath);
    ASSERT_TRUE(clip.has_value());
    // Tempo 0.3 would need 3.33 times the input length, so the limit of twice applies; the lower
    // bound of 1.9 times shows that the output reaches it.
    const AudioClip verySlow = ProcessTempo(*clip, 0.3f);
    EXPECT_LE(verySlow.frames(), clip->frames() * 2);
    EXPECT_GT(verySlow.frames(), clip->frames() * 19 / 10);
}

TEST(OggVorbis, CorruptOrForeignDataDecodesToNone)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    QByteArray truncatedHeader("OggS\0\x02", 6);
    const QByteArray cases[] = {QByteArray(), QByteArray("not audio at all"), truncatedHeader,
                                QByteArray(4096, '\x7f')};
    for (const QByteArray& data : cases) {
        EXPECT_FALSE(DecodeOggVorbis(data).has_value()) << data.left(16).toHex().toStdString();
        EXPECT_FALSE(IsOggVorbis(data));
    }
    EXPECT_FALSE(DecodeOggVorbisFile(QStringLiteral("/nonexistent/x.ogg")).has_value());
}

TEST(OggVorbis, DamagedBodyAfterValidHeadersIsRefusedOrShort)
{
    // Headers intact, the second half of the pages replaced by noise: refused, or shorter than the
    // intact clip, never the noise played as sound.
    QTemporaryDir dir;
    const QString wav = dir.filePath(QStringLiteral("t.wav"));
    QProcess speak;
    speak.start(QStringLiteral("espeak-ng"), {QStringLiteral("-w"), wav, QStringLiteral("damaged")});
    ASSERT_TRUE(speak.waitForFinished(20000));
    QProcess encode;
    encode.start(QStringLiteral("oggenc"), {QStringLiteral("-Q"), wav});
    ASSERT_TRUE(encode.waitForFinished(20000));
    QFile f(dir.filePath(QStringLiteral("t.ogg")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray data = f.readAll();
    const auto intact = DecodeOggVorbis(data);
    ASSERT_TRUE(intact.has_value());
    for (qsizetype i = data.size() / 2; i < data.size(); ++i)
        data[i] = char(i * 31);
    const auto damaged = DecodeOggVorbis(data);
    EXPECT_TRUE(!damaged || damaged->frames() < intact->frames())
        << "the damaged file decoded to all " << intact->frames() << " frames";
}

TEST(Jpeg, DecodesOnlyJpegData)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg, png;
    {
        QBuffer b(&jpeg);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&b, "JPG"));
    }
    {
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&b, "PNG"));
    }
    EXPECT_TRUE(IsJpeg(jpeg));
    EXPECT_EQ(DecodeJpeg(jpeg).size(), QSize(8, 6));
    EXPECT_FALSE(IsJpeg(png));
    EXPECT_FALSE(IsJpeg(QByteArray("<html>404</html>")));
    // These opening bytes are genuine JPEG, so a cut-off picture must be told by more than its
    // start.
    EXPECT_FALSE(IsJpeg(jpeg.left(20)));
    EXPECT_TRUE(DecodeJpeg(QByteArray()).isNull());
}

TEST(QtAudioOutput, WithoutASoundServerStaysSilentAndKeepsItsSettings)
{
    QtAudioOutput output;
    AudioClip clip{QStringLiteral("beep"), 1, 22050, std::vector<float>(2205, 0.5f)};
    for (int i = 0; i < 3; ++i)
        output.Play(clip);
    output.SetVolume(0.2f);
    output.SetMuted(true);
    EXPECT_FLOAT_EQ(output.Volume(), 0.2f);
    EXPECT_TRUE(output.IsMuted());
    output.Reinitialize();
    output.Play(clip);
    SpinFor(50);
    output.Stop();
    EXPECT_FALSE(output.IsPlaying());
    EXPECT_FLOAT_EQ(output.Volume(), 0.2f);
}

TEST(QtAudioOutput, ConvertsToTheDeviceFormat)
{
    // Two frames, each averaging to 0, become two 16-bit mono samples: 4 bytes, the first sample
    // 0.
    AudioClip stereo{QStringLiteral("s"), 2, 22050, {0.5f, -0.5f, 1.0f, -1.0f}};
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    QByteArray mono = QtAudioOutput::Convert(stereo, format);
    ASSERT_EQ(mono.size(), 4);
    EXPECT_EQ(reinterpret_cast<const qint16*>(mono.constData())[0], 0);

    AudioClip one{QStringLiteral("m"), 1, 11025, std::vector<float>(100, 0.25f)};
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    QByteArray up = QtAudioOutput::Convert(one, format);
    const qint64 frames = up.size() / (2 * qint64(sizeof(float)));
    // Four times the rate turns 100 frames into about 400. Index 1 below is the second channel of
    // the first frame, so mono input must reach both channels at full level.
    EXPECT_NEAR(double(frames), 400.0, 4.0);
    EXPECT_FLOAT_EQ(reinterpret_cast<const float*>(up.constData())[1], 0.25f);
}

TEST(FakeAudioOutput, RecordsVolumeAtPlayTime)
{
    FakeAudioOutput out;
    AudioClip tap{QStringLiteral("tap"), 1, 22050, std::vector<float>(10, 0.f)};
    out.Play(tap);
    out.SetVolume(0.2f);
    out.Play(tap);
    out.SetMuted(true);
    out.Play(tap);
    // Each entry keeps the volume of its own moment: the first stays at 1.0 though the volume was
    // lowered later. A muted play is still recorded.
    ASSERT_EQ(out.PlayedClips().size(), 3);
    EXPECT_FLOAT_EQ(out.PlayedClips()[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(out.PlayedClips()[1].volume, 0.2f);
    EXPECT_TRUE(out.PlayedClips()[2].muted);
}
