/*
 * Plays short effect sounds and lesson pronunciations through the shared audio output. A lesson
 * request first ends the running load, sound and icon pulse, then picks its source: a clip
 * prepared in memory, a built-in resource, or a file decoded in a coroutine. All three end in
 * PlayProcessedClip, which starts the output and the pulse. Preparation runs on a pool thread, and
 * its result is posted back before m_prepared is updated.
 */
#include "AudioManagerController.h"

#include "LocalAssets.h"
#include "Player.h"
#include "Rounding.h"
#include "Vocabulary.h"
#include "platform/AudioOutput.h"
#include "platform/Services.h"
#include "Utility.h"
#include "VolumeIcons.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QThreadPool>

#include <algorithm>

bool AudioManagerController::created = false;

AudioManagerController::AudioManagerController(QObject* parent) : QObject(parent) {}

AudioManagerController::~AudioManagerController()
{
    // A surplus copy that Setup() discards must not clear the registration of the instance in use.
    if (DontDestroy::audioController == this) {
        DontDestroy::audioController = nullptr;
        created = false;
    }
}

void AudioManagerController::Setup()
{
    // A repeated call on the registered instance simply returns; any other copy is deleted later,
    // by the event loop.
    if (created) {
        if (DontDestroy::audioController != this)
            deleteLater();
        return;
    }
    created = true;
    DontDestroy::audioController = this;
    // Survives scene loads: the scene's object tree no longer owns it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    // A QObject parent deletes its children, so the scene's parent is swapped for the application
    // object.
    if (parent() && QCoreApplication::instance())
        setParent(QCoreApplication::instance());
    // A stored value of 0 mutes the output; any other value leaves the sound on.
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
    // The member is replaced even if loading fails, so audioClip() is then empty.
    m_audioClip = BuiltInSounds::Load(path);
    if (!out || !m_audioClip)
        return;
    // Without a volume the last one set stays: a tap after an answer sound still gets 0.2, after a
    // pronunciation 0.8.
    if (volume)
        out->SetVolume(*volume);
    out->PlayOneShot(*m_audioClip);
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
                                             const QString& asker, bool playSlowly)
{
    PlayLessonAudio(LessonWord(wordIndex), audioFileName, folderPath, asker, playSlowly);
}

void AudioManagerController::PlayLessonAudio(const LessonWord& lessonWord, const QString& audioFileName,
                                             const QString& folderPath, const QString& asker, bool playSlowly)
{
    // This comes first so that an older request still waiting to load cannot start over the new
    // sound.
    StopCurrentAudio();
    // An entry that is still pending, or whose decoding failed, is passed over and the sound is
    // loaded in the ordinary way.
    if (const PreparedSound* ready = Prepared(audioFileName, folderPath); ready && ready->normal) {
        m_audioClip = ready->normal;
        // The slow copy is played with playSlowly off, because a second pass would bring the tempo
        // to 0.75 × 0.75 = 0.5625. Without a slow copy the normal clip is re-timed now.
        if (playSlowly && ready->slow)
            PlayProcessedClip(*ready->slow, asker, false); // re-timed already
        else
            PlayProcessedClip(*ready->normal, asker, playSlowly);
        return;
    }
    const VocabularyWord* entry = Vocabulary::SearchWordById(lessonWord.i);
    // A word marked as local is looked for only among the built-in sounds; if loading fails,
    // nothing plays.
    if (entry && entry->localFile == 1) {
        m_audioClip = BuiltInSounds::Load(QStringLiteral("Audio/") + folderPath + u'/' + audioFileName);
        if (m_audioClip)
            PlayProcessedClip(*m_audioClip, asker, playSlowly);
        return;
    }
    m_tasks.Start([this, audioFileName, folderPath, asker, playSlowly] {
        return LoadAudioFromFileIE(audioFileName, folderPath, asker, playSlowly);
    });
}

// The strings are taken by value so that the coroutine owns them while suspended; references could
// dangle once the caller has returned.
QCoro::Task<> AudioManagerController::LoadAudioFromFileIE(QString fileName, QString folder, QString asker,
                                                          bool playSlowly)
{
    m_loading = true;
    // The load completes on a later frame, as a file request does.
    const bool waited = co_await m_tasks.Sleep(std::chrono::milliseconds(0));
    // m_loading is left alone on this exit: StopCurrentAudio() clears it itself, and a newer load
    // may have set it again.
    if (!waited)
        co_return;
    m_loading = false;
    // Both parts are checked before a path is built from them; a rejected name ends the request
    // without sound.
    if (!LocalAssets::IsValidFileName(fileName) || !LocalAssets::IsValidVoiceFolder(folder))
        co_return;
    auto clip = DecodeOggVorbisFile(LocalAssets::GetAudioFilePath(fileName, folder));
    if (!clip)
        co_return;
    m_audioClip = std::move(clip);
    PlayProcessedClip(*m_audioClip, asker, playSlowly);
}

// The clip is a copy, so re-timing it leaves m_audioClip at normal speed.
void AudioManagerController::PlayProcessedClip(AudioClip clip, const QString& asker, bool playSlowly)
{
    AudioOutput* out = Services::Audio();
    if (!out || clip.samples.empty())
        return;
    if (playSlowly)
        clip = ProcessTempo(clip, 0.75f);
    out->SetPaused(false);
    out->Stop();
    // Set on every play, since an answer sound may have left the volume at 0.2.
    out->SetVolume(0.8f);
    out->Play(clip);
    emit clipStarted(clip.name, clip.lengthSeconds());
    // The count is the length in whole seconds, measured after re-timing: 2.5 s gives 2, 3.5 s
    // gives 4, and 0.4 s rounds to 0 but is raised to 1.
    const int count = std::max(1, RoundHalfToEven(clip.lengthSeconds()));
    AnimateVolumeIcons(count, asker);
}

void AudioManagerController::StopCurrentAudio()
{
    m_tasks.StopAll();
    m_loading = false;
    if (AudioOutput* out = Services::Audio(); out && out->IsPlaying())
        out->Stop();
    // The flag stays set from the start of a pulse until this point, so the icons are told to stop
    // once per started pulse.
    if (m_pulsing) {
        m_pulsing = false;
        VolumeIcons::instance()->Stop();
    }
}

namespace {

constexpr size_t kPreparedSounds = 4; // the question on screen and the next, in two voices
// The folder is part of the key, so "1234" in two voices makes two entries.
QString SoundKey(const QString& audioFileName, const QString& folderPath) { return folderPath + u'/' + audioFileName; }

} // namespace

void AudioManagerController::PrepareLessonAudio(const LessonWord& lessonWord, const QString& audioFileName,
                                                const QString& folderPath, bool slowToo)
{
    const QString key = SoundKey(audioFileName, folderPath);
    // A pending entry counts as enough even if it was requested without a slow copy; playback then
    // does the re-timing itself.
    const auto same = std::find_if(m_prepared.begin(), m_prepared.end(), [&](const PreparedSound& p) { return p.key == key; });
    // Pending, or holding what is asked: nothing to do.
    if (same != m_prepared.end() && (!same->ready || (same->normal && (same->slow || !slowToo))))
        return;
    const VocabularyWord* entry = Vocabulary::SearchWordById(lessonWord.i);
    const bool builtIn = entry && entry->localFile == 1;
    if (!builtIn && (!LocalAssets::IsValidFileName(audioFileName) || !LocalAssets::IsValidVoiceFolder(folderPath)))
        return;
    const QString source = builtIn ? QStringLiteral("Audio/") + folderPath + u'/' + audioFileName
                                   : LocalAssets::GetAudioFilePath(audioFileName, folderPath);
    // The old entry is erased before push_back, which could invalidate the iterator. It had either
    // failed to decode or lacked the slow copy now wanted.
    if (same != m_prepared.end())
        m_prepared.erase(same);
    // The pending entry goes in before the worker starts, so a repeated request finds it and does
    // not decode twice.
    m_prepared.push_back(PreparedSound{key, false, std::nullopt, std::nullopt});
    // New entries go to the back, so the front one is the oldest: a fifth sound pushes out the
    // first, even if that is still pending.
    if (m_prepared.size() > kPreparedSounds)
        m_prepared.erase(m_prepared.begin());
    QThreadPool::globalInstance()->start([this, alive = std::weak_ptr<int>(m_alive), key, source, builtIn, slowToo] {
        std::optional<AudioClip> normal = builtIn ? BuiltInSounds::Load(source) : DecodeOggVorbisFile(source);
        std::optional<AudioClip> slow;
        if (normal && slowToo && !normal->samples.empty())
            slow = ::ProcessTempo(*normal, 0.75f);
        // The worker only passes `this` along; the members are touched on the application object's
        // thread.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this, alive, key, normal = std::move(normal),
                                                                  slow = std::move(slow)]() mutable {
            // m_alive dies with the controller, so this test must come before any use of `this`.
            if (alive.expired())
                return;
            // The entry may have been dropped meanwhile, in which case the result is discarded.
            // Keys are unique in the list, so the clips are moved out at most once.
            for (PreparedSound& p : m_prepared)
                if (p.key == key && !p.ready) {
                    // Set even after a failed decode: the entry then has no normal clip, and the
                    // next request tries again.
                    p.ready = true;
                    p.normal = std::move(normal);
                    p.slow = std::move(slow);
                }
        }, Qt::QueuedConnection);
    });
}

// The pointer leads into m_prepared and holds only until that vector changes.
const AudioManagerController::PreparedSound* AudioManagerController::Prepared(const QString& audioFileName,
                                                                             const QString& folderPath) const
{
    const QString key = SoundKey(audioFileName, folderPath);
    for (const PreparedSound& p : m_prepared)
        if (p.key == key && p.ready)
            return &p;
    return nullptr;
}

bool AudioManagerController::IsPrepared(const QString& audioFileName, const QString& folderPath) const
{
    const PreparedSound* p = Prepared(audioFileName, folderPath);
    return p && p->normal;
}

void AudioManagerController::AnimateVolumeIcons(int count, const QString& asker)
{
    m_lastPulseCount = count;
    m_lastPulseAsker = asker;
    m_pulsing = true;
    VolumeIcons::instance()->Pulse(asker, count);
}

AudioClip AudioManagerController::ProcessTempo(const AudioClip& clip, float tempoValue)
{
    return ::ProcessTempo(clip, tempoValue);
}
