// A learner ready for a lesson on the start-up tests' fixture: a few owned words, one dictionary
// of them, and a sound player that records what the lesson asks of it.
#pragma once

#include "../startup/StartupFixture.h"

#include "AppDictionaries.h"
#include "LocalAssets.h"
#include "Player.h"
#include "Vocabulary.h"
#include "SoundPlayer.h"
#include "StudyJob.h"
#include "Utility.h"
#include "Words.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>

class RecordingSound : public SoundPlayer {
public:
    QStringList played; // "tap", "correct", "wrong", "over", or the pronunciation's name
    QStringList askers; // the sound button of each pronunciation
    bool muted = false;
    bool IsMuted() const override { return muted; }
    void PlayBtnClickAudio() override { played << QStringLiteral("tap"); }
    void CorrectAnswerSound() override { played << QStringLiteral("correct"); }
    void WrongAnswerSound() override { played << QStringLiteral("wrong"); }
    void PlayLessonOverAudio() override { played << QStringLiteral("over"); }
    void MuteSound(bool) override {}
    void StopCurrentAudio() override {}
    void PlayLessonAudio(const LessonWord&, const QString& name, const QString&, const QString& asker, bool) override
    {
        played << name;
        askers << asker;
    }
    QStringList prepared; // "GB_MALE/7 slow": pronunciations decoded ahead
    void PrepareLessonAudio(const LessonWord&, const QString& name, const QString& folder, bool slowToo) override
    {
        prepared << folder + u'/' + name + (slowToo ? QStringLiteral(" slow") : QString());
    }
    int Count(const QString& name) const { return int(played.count(name)); }
};

class LessonFixture : public StartupFixture {
protected:
    RecordingSound sound;
    SoundPlayer* appPlayer = nullptr;

    void InitLesson()
    {
        InitFixture();
        appPlayer = DontDestroy::audioController;
        DontDestroy::audioController = &sound;
        sound.played.clear();
        sound.prepared.clear();
        sound.askers.clear();
        sound.muted = false;
        Words::rng.seed(11);
        Words::FillQuestionModeRandomer();
    }

    // A picture of its own in the media cache for each of words 0..count-1: a disc of its colour.
    static void CachePictures(int count = 10)
    {
        const QColor colours[] = {"#F4A261", "#2A9D8F", "#E76F51", "#457B9D", "#8AB17D",
                                  "#E9C46A", "#9B5DE5", "#F15BB5", "#00BBF9", "#A8DADC"};
        for (int id = 0; id < count; ++id) {
            QImage picture(600, 450, QImage::Format_RGB32);
            picture.fill(QColor("#FFF8EC"));
            QPainter p(&picture);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(colours[id % 10]);
            p.drawEllipse(QPoint(300, 225), 150 - 8 * (id % 10), 150 - 8 * (id % 10));
            p.end();
            const QString path = LocalAssets::GetImageFilePath(QString::number(id));
            QDir().mkpath(QFileInfo(path).path());
            picture.save(path, "JPG");
        }
    }

    // The vocabulary entry of a word, to give it the fields a test needs.
    static VocabularyWord& Entry(int id)
    {
        for (VocabularyWord& w : Vocabulary::list())
            if (w.i == id)
                return w;
        qFatal("no word %d in the vocabulary", id);
    }

    void CleanupLesson()
    {
        DontDestroy::audioController = appPlayer; // the fixture removes the app's player
        CleanupFixture();
    }

    // The learner owns words 0..owned-1 (rating rated, not new unless newIds holds them) and the
    // dictionary 7 of dictionaryWords; the study job is that dictionary, in five-heart mode.
    void GiveLearner(const std::vector<int>& dictionaryWords, int rated, const QString& job,
                     const std::vector<int>& newIds = {}, int owned = 10)
    {
        // No built-in theme: every owned word may be a distractor of every other.
        for (AppDictionary& d : AppDictionaries::list())
            d.wordIds.clear();
        Vocabulary::ResetForTests();
        Player::profile.userWords.list.clear();
        for (int id = 0; id < owned; ++id) {
            LessonWord w(id);
            w.r = rated;
            w.n = std::count(newIds.begin(), newIds.end(), id) ? 1 : 0;
            Player::profile.userWords.list.push_back(w);
        }
        Dictionary mine;
        mine.id = 7;
        mine.wordIds = dictionaryWords;
        Player::profile.userDictionaries.list = {mine};
        Player::profile.gameSettings.hearts = 5;
        Player::profile.gameSettings.isUnlimitedMode = false;
        // The scene starts the lesson at once; the countdown's own tests switch it on.
        Player::profile.gameSettings.isExerciseCountdownEnabled = false;
        Player::SaveProfileDataOnLocal();
        StudyJob::CreateNewJob(job, false, mine.id);
    }
};
