#pragma once
#include "platform/AudioOutput.h"
#include "platform/Http.h"

#include <memory>

// The audio output of the sound module, created at its first use or by Open(). Volume, mute and
// pause set before then are kept and handed over; without the module nothing is heard.
class DeferredAudioOutput : public AudioOutput {
public:
    DeferredAudioOutput();
    ~DeferredAudioOutput() override;

    // Creates the module's output now (after the first frame), unless done already.
    void Open();
    bool IsOpen() const { return opened_; }

    void Play(const AudioClip& clip) override;
    void PlayOneShot(const AudioClip& clip) override;
    void Stop() override;
    bool IsPlaying() const override;
    void SetPaused(bool paused) override;
    bool IsPaused() const override { return paused_; }
    void SetVolume(float volume) override;
    float Volume() const override;
    void SetMuted(bool muted) override;
    bool IsMuted() const override { return muted_; }
    // Before the output is created there is nothing to re-open: it opens on the device of that moment.
    void Reinitialize() override;

private:
    AudioOutput* Output();

    std::unique_ptr<AudioOutput> output_;
    bool opened_ = false;
    float volume_ = 1.0f;
    bool muted_ = false;
    bool paused_ = false;
};

// The HTTP client of the network module, created at the first request or by Open(). Without the
// module every request fails at once, as offline.
class DeferredHttpClient : public HttpClient {
public:
    // caFile: extra trusted CA certificates (PEM), read when the client is created.
    explicit DeferredHttpClient(QString caFile = {});
    ~DeferredHttpClient() override;

    void Open();

    QCoro::Task<HttpResult> Get(QUrl url, std::chrono::milliseconds timeout = kGetTimeout,
                                CancelToken cancel = {}) override;
    QCoro::Task<HttpResult> PostForm(QUrl url, FormBody body,
                                     std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                                     CancelToken cancel = {}) override;

private:
    HttpClient* Client();

    QString caFile_;
    std::unique_ptr<HttpClient> client_;
    bool opened_ = false;
};
