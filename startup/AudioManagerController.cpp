#include "AudioManagerController.h"

#include "LocalAssets.h"
#include "Player.h"
#include "Rounding.h"
#include "Vocabulary.h"
#include "platform/AudioOutput.h"
#include "platform/Services.h"
#include "platform/Utility.h"

#include <QCoreApplication>
#include <QQmlEngine>

#include <algorithm>

bool AudioManagerController::created = false;

AudioManagerController::AudioManagerController(QObject* parent) : QObject(parent) {}

AudioManagerController::~AudioManagerController()
{
    if (DontDestroy::audioController == this) {
        DontDestroy::audioController = nullptr;
        created = false;
    }
    m_sequence.Kill();
}

void AudioManagerController::Setup()
{
    if (created) {
        if (DontDestroy::audioController != this)
            deleteLater();
        return;
    }
    created = true;
    DontDestroy::audioController = this;
    // Survives scene loads: the scene's object tree no longer owns it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    if (parent() && QCoreApplication::instance())
        setParent(QCoreApplication::instance());
    if (AudioOutput* out = Services::Audio())
        out->SetMuted(Player::IsOptionEnabled(QStringLiteral("mute")) == 0);
    emit mutedChanged();
}

void AudioManagerController::ResetForTests()
{
    delete DontDestroy::audioController;
    DontDestroy::audioController = nullptr;
    created = false;
}

bool AudioManagerController::IsMuted() const
{
    AudioOutput* out = Services::Audio();
    return out && out->IsMuted();
}

void AudioManagerController::PlayBuiltIn(const QString& path, std::optional<float> volume)
{
    AudioOutput* out = Services::Audio();
    m_audioClip = BuiltInSounds::Load(path);
    if (!out || !m_audioClip)
        return;
    if (volume)
        out->SetVolume(*volume);
    out->Play(*m_audioClip);
    emit clipStarted(m_audioClip->name, m_audioClip->lengthSeconds());
}

void AudioManagerController::PlayBtnClickAudio() { PlayBuiltIn(QStringLiteral("Audio/tap"), std::nullopt); }
void AudioManagerController::CorrectAnswerSound() { PlayBuiltIn(QStringLiteral("Audio/correct_answer"), 0.2f); }
void AudioManagerController::WrongAnswerSound() { PlayBuiltIn(QStringLiteral("Audio/wrong_answer"), 0.2f); }
void AudioManagerController::PlayLessonOverAudio() { PlayBuiltIn(QStringLiteral("Audio/lesson_over"), 0.2f); }

void AudioManagerController::MuteSound(bool muteStatus)
{
    if (AudioOutput* out = Services::Audio()) {
        out->SetMuted(muteStatus);
        emit mutedChanged();
    }
}

void AudioManagerController::playLessonAudio(int wordIndex, const QString& audioFileName, const QString& folderPath,
                                             QObject* volumeIcon2, QObject* volumeIcon3, bool playSlowly)
{
    PlayLessonAudio(LessonWord(wordIndex), audioFileName, folderPath, volumeIcon2, volumeIcon3, playSlowly);
}

void AudioManagerController::PlayLessonAudio(const LessonWord& lessonWord, const QString& audioFileName,
                                             const QString& folderPath, QObject* volumeIcon2, QObject* volumeIcon3,
                                             bool playSlowly)
{
    StopCurrentAudio();
    const VocabularyWord* entry = Vocabulary::SearchWordById(lessonWord.i);
    if (entry && entry->localFile == 1) {
        m_audioClip = BuiltInSounds::Load(QStringLiteral("Audio/") + folderPath + u'/' + audioFileName);
        if (m_audioClip)
            PlayProcessedClip(*m_audioClip, volumeIcon2, volumeIcon3, playSlowly);
        return;
    }
    QPointer<QObject> icon2(volumeIcon2), icon3(volumeIcon3);
    m_tasks.Start([this, audioFileName, folderPath, icon2, icon3, playSlowly] {
        return LoadAudioFromFileIE(audioFileName, folderPath, icon2, icon3, playSlowly);
    });
}

QCoro::Task<> AudioManagerController::LoadAudioFromFileIE(QString fileName, QString folder, QPointer<QObject> icon2,
                                                          QPointer<QObject> icon3, bool playSlowly)
{
    m_loading = true;
    // The load completes on a later frame, as a file request does.
    const bool waited = co_await m_tasks.Sleep(std::chrono::milliseconds(0));
    if (!waited)
        co_return;
    m_loading = false;
    if (!LocalAssets::IsValidFileName(fileName) || !LocalAssets::IsValidVoiceFolder(folder))
        co_return;
    auto clip = DecodeOggVorbisFile(LocalAssets::GetAudioFilePath(fileName, folder));
    if (!clip)
        co_return;
    m_audioClip = std::move(clip);
    PlayProcessedClip(*m_audioClip, icon2, icon3, playSlowly);
}

void AudioManagerController::PlayProcessedClip(AudioClip clip, QObject* volumeIcon2, QObject* volumeIcon3,
                                               bool playSlowly)
{
    AudioOutput* out = Services::Audio();
    if (!out || clip.samples.empty())
        return;
    if (playSlowly)
        clip = ProcessTempo(clip, 0.75f);
    out->Stop();
    out->SetVolume(0.8f);
    out->Play(clip);
    emit clipStarted(clip.name, clip.lengthSeconds());
    const int count = std::max(1, RoundHalfToEven(clip.lengthSeconds()));
    AnimateVolumeIcons(count, volumeIcon2, volumeIcon3);
}

void AudioManagerController::StopCurrentAudio()
{
    m_tasks.StopAll();
    m_loading = false;
    if (AudioOutput* out = Services::Audio(); out && out->IsPlaying())
        out->Stop();
    m_sequence.Kill();
    m_sequence = Tween();
}

void AudioManagerController::AnimateVolumeIcons(int count, QObject* volumeIcon2, QObject* volumeIcon3)
{
    m_sequence.Kill();
    m_lastPulseCount = count;
    Tween seq = Tween::Sequence();
    if (volumeIcon2 && volumeIcon3) {
        seq.Append(Tween::Fade(volumeIcon2, 0, 0.15, QStringLiteral("InSine")))
            .Join(Tween::Fade(volumeIcon3, 0, 0.15, QStringLiteral("InSine")))
            .Append(Tween::Fade(volumeIcon2, 1, 0.3, QStringLiteral("InQuint")))
            .Append(Tween::Fade(volumeIcon3, 1, 0.3, QStringLiteral("InQuint")));
    } else {
        seq.AppendInterval(0.75);
    }
    seq.AppendInterval(0.1).SetLoops(count);
    m_sequence = seq;
}

AudioClip AudioManagerController::ProcessTempo(const AudioClip& clip, float tempoValue)
{
    return ::ProcessTempo(clip, tempoValue);
}
