// The sound and network modules as the app loads them: found in a folder, or missing.
#include "platform/AudioBackend.h"
#include "platform/AudioClip.h"
#include "platform/BackendModules.h"
#include "platform/DeferredServices.h"
#include "platform/Media.h"
#include "LocalHttpServer.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QString Resource(const QString& path)
{
    return QDir(qEnvironmentVariable("WORDS_TEST_RESOURCES")).filePath(path);
}

// Lets a plain test body use a coroutine: waitFor runs an event loop until the task ends, so
// network events are handled meanwhile.
template <typename T>
T Await(QCoro::Task<T> task)
{
    return QCoro::waitFor(std::move(task));
}

// The third field keeps /silent from being answered, which leaves a request open for the cancel
// test.
CannedReply Route(const ReceivedRequest& request)
{
    if (request.target == "/silent")
        return {200, {}, true};
    return {200, "hello"};
}

class ModulesTest : public ::testing::Test {
protected:
    // Loaded modules and the folder are shared by the whole process, so they are reset on both
    // sides of a test; otherwise a module loaded by one test could hide its absence in the next.
    void SetUp() override { BackendModules::ResetForTests(); }
    void TearDown() override
    {
        BackendModules::ResetForTests();
        BackendModules::SetFolder({});
    }
    static void UseBuiltModules() { BackendModules::SetFolder(qEnvironmentVariable("WORDS_MODULES")); }
};

TEST_F(ModulesTest, LoadedModulesDecodeRetimeAndPlay)
{
    UseBuiltModules();
    ASSERT_NE(BackendModules::Audio(), nullptr);
    const auto clip = DecodeOggVorbisFile(Resource(QStringLiteral("Audio/tap.ogg")));
    ASSERT_TRUE(clip.has_value());
    EXPECT_GT(clip->frames(), 0);
    EXPECT_EQ(clip->frames(), clip->streamFrames);
    const AudioClip slow = ProcessTempo(*clip, 0.5f);
    EXPECT_EQ(slow.name, clip->name + QStringLiteral("_tempo"));
    // Half tempo aims at about twice the length; 1.5 times is a lower bound with room to spare.
    EXPECT_GT(slow.frames(), clip->frames() * 3 / 2);

    // Settings made before the output exists reach it; without a sound server it stays silent.
    DeferredAudioOutput output;
    output.SetVolume(0.25f);
    output.SetMuted(true);
    output.PlayOneShot(*clip);
    EXPECT_TRUE(output.IsOpen());
    EXPECT_FLOAT_EQ(output.Volume(), 0.25f);
    EXPECT_TRUE(output.IsMuted());
    EXPECT_FALSE(output.IsPlaying());
}

TEST_F(ModulesTest, LoadedNetworkModuleFetchesAndStopsOnTheProgramsToken)
{
    UseBuiltModules();
    LocalHttpServer server(Route);
    ASSERT_TRUE(server.Start());
    const QString base = QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort());
    DeferredHttpClient client;

    const HttpResult ok = Await(client.Get(QUrl(base + QStringLiteral("/ok"))));
    EXPECT_TRUE(ok.ok) << ok.error.toStdString();
    EXPECT_EQ(ok.body, QByteArray("hello"));

    // The token's class lives in the program; the module's request must still hear it.
    auto cancel = std::make_shared<CancelSignal>();
    std::optional<HttpResult> stopped;
    // Kept in a named variable because the captures live in the lambda object, not in the
    // coroutine, so the object must outlast the suspended request.
    auto run = [&]() -> QCoro::Task<> {
        stopped = co_await client.PostForm(QUrl(base + QStringLiteral("/silent")), FormBody().Add("k", "v"),
                                           std::nullopt, cancel);
    };
    // A QCoro task starts running when called, so the request is on its way before the wait, and
    // /silent keeps the result empty until Cancel.
    auto started = run();
    SpinFor(100);
    ASSERT_FALSE(stopped.has_value());
    cancel->Cancel();
    ASSERT_TRUE(SpinUntil([&] { return stopped.has_value(); }, 2000));
    EXPECT_FALSE(stopped->ok);
    // This flag tells a cancelled request from a failed one, which also has ok false.
    EXPECT_TRUE(stopped->stopped);
    EXPECT_EQ(stopped->error, QStringLiteral("stopped"));
}

TEST_F(ModulesTest, MissingModulesAreLoggedOnceAndLeaveSoundOffAndTheAppOffline)
{
    QTemporaryDir empty;
    BackendModules::SetFolder(empty.path());
    // Set up before the first module is asked for, so that it catches both warnings. The later
    // uses of sound and network must add none, hence exactly two lines at the end, in the order of
    // the two calls below.
    CapturedLog log(QtWarningMsg);

    EXPECT_EQ(BackendModules::Audio(), nullptr);
    EXPECT_EQ(BackendModules::Network(), nullptr);
    EXPECT_FALSE(DecodeOggVorbisFile(Resource(QStringLiteral("Audio/tap.ogg"))).has_value());

    DeferredAudioOutput output;
    output.SetVolume(0.5f);
    output.Play(AudioClip{QStringLiteral("x"), 1, 8000, std::vector<float>(800, 0.1f), 800});
    output.Reinitialize();
    EXPECT_FALSE(output.IsPlaying());
    EXPECT_FLOAT_EQ(output.Volume(), 0.5f);

    DeferredHttpClient client;
    // Without the module the call still completes, as an ordinary failure with status 0 and an
    // error text, so a caller can handle it like any other.
    const HttpResult r = Await(client.Get(QUrl(QStringLiteral("http://127.0.0.1:9/ok"))));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_FALSE(r.stopped);

    // A whole Ogg stream is still taken for the media cache: it plays once sound works again.
    QFile tap(Resource(QStringLiteral("Audio/tap.ogg")));
    ASSERT_TRUE(tap.open(QIODevice::ReadOnly));
    const QByteArray bytes = tap.readAll();
    EXPECT_TRUE(IsOggVorbis(bytes));
    // Cutting the last 10 bytes leaves the start of the stream intact, so the check has to notice
    // a missing end as well.
    EXPECT_FALSE(IsOggVorbis(bytes.left(bytes.size() - 10)));

    ASSERT_EQ(log.lines.size(), 2) << log.lines.join(u'\n').toStdString();
    EXPECT_TRUE(log.lines[0].contains(QStringLiteral("wordsaudio"))) << log.lines[0].toStdString();
    EXPECT_TRUE(log.lines[1].contains(QStringLiteral("wordsnet"))) << log.lines[1].toStdString();
}

TEST_F(ModulesTest, PreloadMapsOffTheInterfaceThreadAndReportsOnIt)
{
    UseBuiltModules();
    bool ready = false;
    bool onInterfaceThread = false;
    // The callback is expected on the interface thread, the one that waits below, so plain bools
    // are enough to pass the result.
    BackendModules::PreloadInBackground([&] {
        ready = true;
        onInterfaceThread = QThread::currentThread() == qApp->thread();
    });
    ASSERT_TRUE(SpinUntil([&] { return ready; }, 5000));
    EXPECT_TRUE(onInterfaceThread);
    EXPECT_NE(BackendModules::Audio(), nullptr);
    EXPECT_NE(BackendModules::Network(), nullptr);
}

} // namespace
