#pragma once

#include <QString>

struct LessonWord;

// What screens ask of the app's one sound player (reached through DontDestroy::audioController).
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlayBtnClickAudio() = 0;
    virtual void CorrectAnswerSound() = 0;
    virtual void WrongAnswerSound() = 0;
    virtual void PlayLessonOverAudio() = 0;
    virtual void MuteSound(bool muteStatus) = 0;
    // The output is muted: the word card shows its mute icons and binds no play button.
    virtual bool IsMuted() const { return false; }
    virtual void StopCurrentAudio() = 0;
    // A pronunciation: audioFileName "1234" or "1234-0", folderPath "GB_MALE". `asker` names the
    // sound button that asked ("soundEnabled", "playSlowlyBtn"); while the sound plays, that
    // button's waves pulse (VolumeIcons).
    virtual void PlayLessonAudio(const LessonWord& lessonWord, const QString& audioFileName,
                                 const QString& folderPath, const QString& asker, bool playSlowly) = 0;
    // Decodes a pronunciation ahead (and re-times its slow version when slowToo), so that a
    // later PlayLessonAudio of it starts at once.
    virtual void PrepareLessonAudio(const LessonWord& /*lessonWord*/, const QString& /*audioFileName*/,
                                    const QString& /*folderPath*/, bool /*slowToo*/) {}
};
