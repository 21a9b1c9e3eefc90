#pragma once

#include "platform/AudioClip.h"
#include "platform/TaskScope.h"
#include "platform/Tween.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

struct LessonWord;

// The app's one sound player, reached through DontDestroy::audioController. Plays on the
// installed audio output (Services::Audio()); without one every operation is a no-op.
class AudioManagerController : public QObject, public QQmlParserStatus {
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

    Q_INVOKABLE void PlayBtnClickAudio();
    Q_INVOKABLE void CorrectAnswerSound();
    Q_INVOKABLE void WrongAnswerSound();
    Q_INVOKABLE void PlayLessonOverAudio();
    Q_INVOKABLE void MuteSound(bool muteStatus);
    // A pronunciation: audioFileName "1234" or "1234-0", folderPath "GB_MALE".
    void PlayLessonAudio(const LessonWord& lessonWord, const QString& audioFileName, const QString& folderPath,
                         QObject* volumeIcon2, QObject* volumeIcon3, bool playSlowly);
    Q_INVOKABLE void playLessonAudio(int wordIndex, const QString& audioFileName, const QString& folderPath,
                                     QObject* volumeIcon2, QObject* volumeIcon3, bool playSlowly);
    Q_INVOKABLE void StopCurrentAudio();
    static AudioClip ProcessTempo(const AudioClip& clip, float tempoValue);

    bool IsMuted() const;
    const std::optional<AudioClip>& audioClip() const { return m_audioClip; }
    // Repeat count of the last icon pulse (0 before any).
    int LastPulseCount() const { return m_lastPulseCount; }
    bool IsPulsing() const { return m_sequence.IsActive(); }
    bool IsLoading() const { return m_loading; }

    void classBegin() override {}
    void componentComplete() override { Setup(); }

    static void ResetForTests();

signals:
    void mutedChanged();
    // A clip was handed to the output (tests and the speaker icons follow it).
    void clipStarted(const QString& name, double lengthSeconds);

private:
    void PlayBuiltIn(const QString& path, std::optional<float> volume);
    void PlayProcessedClip(AudioClip clip, QObject* volumeIcon2, QObject* volumeIcon3, bool playSlowly);
    QCoro::Task<> LoadAudioFromFileIE(QString fileName, QString folder, QPointer<QObject> icon2,
                                      QPointer<QObject> icon3, bool playSlowly);
    void AnimateVolumeIcons(int count, QObject* volumeIcon2, QObject* volumeIcon3);

    std::optional<AudioClip> m_audioClip;
    Tween m_sequence;
    int m_lastPulseCount = 0;
    bool m_loading = false;
    TaskScope m_tasks;
};
