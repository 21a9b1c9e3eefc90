/*
 * Stands in for the module's audio output and HTTP client until they are needed. Each class
 * creates its real object once through Open, reached at the latest from the first Play,
 * PlayOneShot or request, then forwards calls to it. The audio side keeps volume, mute and pause
 * itself, so settings made earlier reach the output once it exists. Without a module, playback
 * does nothing and requests return Offline().
 */
#include "platform/DeferredServices.h"

#include "platform/AudioBackend.h"
#include "platform/BackendModules.h"
#include "platform/NetworkBackend.h"

DeferredAudioOutput::DeferredAudioOutput() = default;
DeferredAudioOutput::~DeferredAudioOutput() = default;

void DeferredAudioOutput::Open()
{
    if (opened_)
        return;
    // Set before the module is asked for, so a missing module is tried once and later calls find
    // output_ null.
    opened_ = true;
    AudioBackend* backend = BackendModules::Audio();
    if (!backend)
        return;
    output_ = backend->CreateOutput();
    output_->SetVolume(volume_);
    output_->SetMuted(muted_);
    output_->SetPaused(paused_);
}

AudioOutput* DeferredAudioOutput::Output()
{
    Open();
    return output_.get();
}

void DeferredAudioOutput::Play(const AudioClip& clip)
{
    if (AudioOutput* out = Output())
        out->Play(clip);
}

void DeferredAudioOutput::PlayOneShot(const AudioClip& clip)
{
    if (AudioOutput* out = Output())
        out->PlayOneShot(clip);
}

// Does not open the output: nothing can be playing before it exists.
void DeferredAudioOutput::Stop()
{
    if (output_)
        output_->Stop();
}

bool DeferredAudioOutput::IsPlaying() const { return output_ && output_->IsPlaying(); }

void DeferredAudioOutput::SetPaused(bool paused)
{
    paused_ = paused;
    if (output_)
        output_->SetPaused(paused);
}

void DeferredAudioOutput::SetVolume(float volume)
{
    volume_ = volume;
    if (output_)
        output_->SetVolume(volume);
}

// Before opening, the stored value is the answer; after it, the output's own.
float DeferredAudioOutput::Volume() const { return output_ ? output_->Volume() : volume_; }

void DeferredAudioOutput::SetMuted(bool muted)
{
    muted_ = muted;
    if (output_)
        output_->SetMuted(muted);
}

void DeferredAudioOutput::Reinitialize()
{
    if (output_)
        output_->Reinitialize();
}

DeferredHttpClient::DeferredHttpClient(QString caFile) : caFile_(std::move(caFile)) {}
DeferredHttpClient::~DeferredHttpClient() = default;

void DeferredHttpClient::Open()
{
    if (opened_)
        return;
    opened_ = true;
    if (NetworkBackend* backend = BackendModules::Network())
        client_ = backend->CreateClient(caFile_);
}

HttpClient* DeferredHttpClient::Client()
{
    Open();
    return client_.get();
}

namespace {
// Status 0 with stopped false tells a caller that no response came and that this was not a cancel.
HttpResult Offline()
{
    return HttpResult{false, 0, {}, QStringLiteral("no network module"), false};
}
} // namespace

// The client pointer is used across the await, so this object, which owns the client, must outlive
// the request.
QCoro::Task<HttpResult> DeferredHttpClient::Get(QUrl url, std::chrono::milliseconds timeout, CancelToken cancel)
{
    HttpClient* client = Client();
    if (!client)
        co_return Offline();
    HttpResult result = co_await client->Get(std::move(url), timeout, std::move(cancel));
    co_return result;
}

QCoro::Task<HttpResult> DeferredHttpClient::PostForm(QUrl url, FormBody body,
                                                     std::optional<std::chrono::milliseconds> timeout,
                                                     CancelToken cancel)
{
    HttpClient* client = Client();
    if (!client)
        co_return Offline();
    HttpResult result = co_await client->PostForm(std::move(url), std::move(body), timeout, std::move(cancel));
    co_return result;
}
