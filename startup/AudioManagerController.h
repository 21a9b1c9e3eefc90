#pragma once

#include "SoundPlayer.h"
#include "platform/AudioClip.h"
#include "platform/TaskScope.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

struct LessonWord;

// The app's one sound player, reached through DontDestroy::audioController. Plays on the
// installed audio output (Services::Audio()); without one every operation is a no-op.
// A pronunciation pulses the waves of the sound button that asked for it: VolumeIcons.pulse(asker,
// count) runs the pulse `count` times (WavePulse.qml); VolumeIcons.stopped() ends it.
class AudioManagerController : public QObject, public QQmlParserStatus, public SoundPlayer {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(bool muted READ IsMuted NOTIFY mutedChanged)

public:
    explicit AudioManagerController(QObject* parent = nullptr);
    ~AudioManagerController() override;

    static bool created;

    // Becomes the one instance, or removes itself when there already is one. Runs when the
    // component is created in a scene; C++ callers run it themselves.
    void Setup();

    Q_INVOKABLE void PlayBtnClickAudio() override;
    Q_INVOKABLE void CorrectAnswerSound() override;
    Q_INVOKABLE void WrongAnswerSound() override;
    Q_INVOKABLE void PlayLessonOverAudio() override;
    Q_INVOKABLE void MuteSound(bool muteStatus) override;
    // A pronunciation: audioFileName "1234" or "1234-0", folderPath "GB_MALE".
    void PlayLessonAudio(const LessonWord& lessonWord, const QString& audioFileName, const QString& folderPath,
                         const QString& asker, bool playSlowly) override;
    Q_INVOKABLE void playLessonAudio(int wordIndex, const QString& audioFileName, const QString& folderPath,
                                     const QString& asker, bool playSlowly);
    Q_INVOKABLE void StopCurrentAudio() override;
    // Decoded and re-timed off the interface thread; the last few prepared are kept.
    void PrepareLessonAudio(const LessonWord& lessonWord, const QString& audioFileName, const QString& folderPath,
                            bool slowToo) override;
    // The pronunciation was prepared and is waiting, decoded.
    bool IsPrepared(const QString& audioFileName, const QString& folderPath) const;
    static AudioClip ProcessTempo(const AudioClip& clip, float tempoValue);

    bool IsMuted() const override;
    const std::optional<AudioClip>& audioClip() const { return m_audioClip; }
    // Repeat count and asker of the last icon pulse (0 and empty before any).
    int LastPulseCount() const { return m_lastPulseCount; }
    const QString& LastPulseAsker() const { return m_lastPulseAsker; }
    bool IsPulsing() const { return m_pulsing; }
    bool IsLoading() const { return m_loading; }

    void classBegin() override {}
    void componentComplete() override { Setup(); }

    static void ResetForTests();

signals:
    void mutedChanged();
    // A clip was handed to the output (tests follow it).
    void clipStarted(const QString& name, double lengthSeconds);

private:
    void PlayBuiltIn(const QString& path, std::optional<float> volume);
    void PlayProcessedClip(AudioClip clip, const QString& asker, bool playSlowly);
    QCoro::Task<> LoadAudioFromFileIE(QString fileName, QString folder, QString asker, bool playSlowly);
    void AnimateVolumeIcons(int count, const QString& asker);

    // A pronunciation decoded ahead: pending until its worker is done.
    struct PreparedSound {
        QString key;
        bool ready = false;
        std::optional<AudioClip> normal, slow;
    };
    const PreparedSound* Prepared(const QString& audioFileName, const QString& folderPath) const;

    std::vector<PreparedSound> m_prepared;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // the workers' answers land while it lives
    std::optional<AudioClip> m_audioClip;
    bool m_pulsing = false;
    int m_lastPulseCount = 0;
    QString m_lastPulseAsker;
    bool m_loading = false;
    TaskScope m_tasks;
};
