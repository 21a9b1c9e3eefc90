// The one sound player: volumes, pronunciations with their icon pulse and slow tempo, mute.
#include "AudioManagerController.h"
#include "LocalAssets.h"
#include "Records.h"
#include "StartupFixture.h"
#include "Utility.h"
#include "VolumeIcons.h"
#include "platform/Services.h"
#include "Player.h"

#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Notes in order what the player asks of the output, one-shots apart from the clip.
class RecordingOutput : public FakeAudioOutput {
public:
    // Calls in the order received. A one-shot also carries its clip's name, so a whole sequence
    // can be compared with one string list.
    QStringList events;
    // True from Play until Stop. One-shots leave it alone, which shows that a built-in sound did
    // not end the pronunciation.
    bool mainPlaying = false;
    // Starts as true, so the first pronunciation has a pause to lift and an "unpause" must turn up
    // in the events.
    bool paused = true;
    void Play(const AudioClip& clip) override
    {
        events << QStringLiteral("play");
        mainPlaying = true;
        FakeAudioOutput::Play(clip);
    }
    void PlayOneShot(const AudioClip& clip) override
    {
        events << QStringLiteral("one-shot ") + clip.name;
        // Handed to the base Play as well, while mainPlaying keeps its value.
        FakeAudioOutput::Play(clip);
    }
    void Stop() override
    {
        events << QStringLiteral("stop");
        mainPlaying = false;
        FakeAudioOutput::Stop();
    }
    bool IsPlaying() const override { return mainPlaying; }
    void SetPaused(bool value) override
    {
        // Noted even when the value does not change, so a needless pause or unpause would break
        // the expected sequence.
        events << (value ? QStringLiteral("pause") : QStringLiteral("unpause"));
        paused = value;
    }
    bool IsPaused() const override { return paused; }
};

} // namespace

// Drives the real AudioManagerController that the fixture registers, and reads the results from
// the fake output and from the signals of VolumeIcons. Pronunciations are first put into the cache
// through LocalAssets under an id and a voice folder, the same pair the player is then asked for.
// Decoding may end on a later frame, so the tests wait before they read what was played.
class SoundPlayerTest : public StartupFixture {
    Q_OBJECT

    static AudioManagerController* Current() { return dynamic_cast<AudioManagerController*>(DontDestroy::audioController); }

private slots:
    void init() { InitFixture(); }
    void cleanup() { CleanupFixture(); }

    // ---- sound player ----
    void volumeRules()
    {
        auto* player = Current();
        QVERIFY(player);
        audio.SetVolume(0.5f);
        // A click plays at the output's current volume; the wrong-answer sound sets 0.2 and leaves
        // it there. Click, wrong, click therefore gives 0.5, 0.2, 0.2.
        player->PlayBtnClickAudio();
        player->WrongAnswerSound();
        player->PlayBtnClickAudio();
        QCOMPARE(audio.PlayedClips().size(), 3);
        QCOMPARE(audio.PlayedClips()[0].volume, 0.5f);
        QCOMPARE(audio.PlayedClips()[1].volume, 0.2f);
        QCOMPARE(audio.PlayedClips()[2].volume, 0.2f);
        // A second player removes itself; the first stays.
        auto* copy = new AudioManagerController();
        copy->Setup();
        QTRY_VERIFY(Current() == player);
    }

    void pronunciationPulseAndTempo_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("slow");
        QTest::addColumn<int>("pulses");
        // 0.3 rounds to 0 pulses, so the minimum of one applies.
        QTest::newRow("0.3 s") << 0.3 << false << 1;
        QTest::newRow("0.4 s") << 0.4 << false << 1;
        QTest::newRow("1.2 s") << 1.2 << false << 1;
        QTest::newRow("1.5 s") << 1.5 << false << 2;
        // Halves round to the even neighbour: 2.5 gives 2, while 1.5 gives 2 and 3.5 gives 4.
        QTest::newRow("2.5 s") << 2.5 << false << 2;
        QTest::newRow("3.5 s") << 3.5 << false << 4;
        QTest::newRow("1.5 s slowed") << 1.5 << true << 2;
        // The slowed length is what counts: 1.2 / 0.75 = 1.6 s, which rounds to 2 instead of 1.
        QTest::newRow("1.2 s slowed") << 1.2 << true << 2;
    }
    // The pulse goes to the button that asked, as many times as the played clip lasts seconds.
    void pronunciationPulseAndTempo()
    {
        QFETCH(double, seconds);
        QFETCH(bool, slow);
        QFETCH(int, pulses);
        // A cached pronunciation of the requested length.
        const QByteArray tone = Tone(seconds);
        QVERIFY(!tone.isEmpty());
        QVERIFY(LocalAssets::SaveAudio(tone, QStringLiteral("7"), QStringLiteral("GB_MALE")));
        auto* player = Current();
        // The spy must exist before the play call, or the signal would be missed.
        QSignalSpy pulse(VolumeIcons::instance(), &VolumeIcons::pulse);
        const QString asker = slow ? QStringLiteral("playSlowlyBtn") : QStringLiteral("soundEnabled");
        player->PlayLessonAudio(LessonWord(7), QStringLiteral("7"), QStringLiteral("GB_MALE"), asker, slow);
        QTRY_COMPARE(audio.PlayedClips().size(), 1);
        const auto played = audio.PlayedClips()[0];
        QCOMPARE(played.volume, 0.8f);
        if (slow) {
            QVERIFY(played.name.endsWith(QStringLiteral("_tempo")));
            // At three quarters of the speed 1.5 s becomes 2.0 s; the margin allows for a slowed
            // clip that is not exactly that long.
            QVERIFY(std::abs(played.lengthSeconds - seconds / 0.75) < 0.1);
        }
        QCOMPARE(player->LastPulseCount(), pulses);
        QCOMPARE(player->LastPulseAsker(), asker);
        // One signal carries the whole count: 3.5 s gives a single signal with the number 4, not
        // four signals.
        QCOMPARE(pulse.size(), 1);
        QCOMPARE(pulse[0][0].toString(), asker);
        QCOMPARE(pulse[0][1].toInt(), pulses);
    }

    void onlyTheLastPronunciationPlays()
    {
        QFile f(QStringLiteral(WORDS_REPO_RESOURCES "/Audio/correct_answer.ogg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(LocalAssets::SaveAudio(bytes, QStringLiteral("1"), QStringLiteral("GB_MALE")));
        QVERIFY(LocalAssets::SaveAudio(bytes, QStringLiteral("2"), QStringLiteral("GB_MALE")));
        auto* player = Current();
        QSignalSpy pulse(VolumeIcons::instance(), &VolumeIcons::pulse);
        player->PlayLessonAudio(LessonWord(1), QStringLiteral("1"), QStringLiteral("GB_MALE"), "first", false);
        // Follows the first request with no wait between them, so the second replaces it before it
        // has played.
        player->PlayLessonAudio(LessonWord(2), QStringLiteral("2"), QStringLiteral("GB_MALE"), "second", false);
        Spin(100);
        QCOMPARE(audio.PlayedClips().size(), 1);
        QCOMPARE(pulse.size(), 1);
        QCOMPARE(pulse[0][0].toString(), QStringLiteral("second"));
        // A stop ends the pulse; a missing cached file plays nothing and does not pulse.
        audio.Clear();
        // Drops the earlier pulse, so the zero at the end speaks for the third request alone.
        pulse.clear();
        QSignalSpy stopped(VolumeIcons::instance(), &VolumeIcons::stopped);
        player->StopCurrentAudio();
        QCOMPARE(stopped.size(), 1);
        player->PlayLessonAudio(LessonWord(3), QStringLiteral("3"), QStringLiteral("GB_MALE"), "third", false);
        Spin(50);
        QVERIFY(audio.PlayedClips().isEmpty());
        QVERIFY(!player->IsPulsing());
        QCOMPARE(pulse.size(), 0);
    }

    // A pronunciation prepared ahead plays at once, at normal speed or slowed, from what was
    // decoded then (its file may be gone since); only the last four prepared are kept.
    void preparedPronunciationPlaysAtOnce()
    {
        QFile f(QStringLiteral(WORDS_REPO_RESOURCES "/Audio/correct_answer.ogg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        auto* player = Current();
        // Five words against room for four: preparing 5 pushes out 1, and 2 becomes the oldest one
        // kept.
        for (int id = 1; id <= 5; ++id) {
            QVERIFY(LocalAssets::SaveAudio(bytes, QString::number(id), QStringLiteral("GB_MALE")));
            player->PrepareLessonAudio(LessonWord(id), QString::number(id), QStringLiteral("GB_MALE"), true);
        }
        QTRY_VERIFY(player->IsPrepared(QStringLiteral("5"), QStringLiteral("GB_MALE")));
        QVERIFY(!player->IsPrepared(QStringLiteral("1"), QStringLiteral("GB_MALE")));
        QVERIFY(player->IsPrepared(QStringLiteral("2"), QStringLiteral("GB_MALE")));
        // The voice folder is part of the key, so the same id in another voice is not prepared.
        QVERIFY(!player->IsPrepared(QStringLiteral("5"), QStringLiteral("GB_FEMALE")));
        // With the file gone, a play that went back to the cache could not succeed.
        QVERIFY(QFile::remove(LocalAssets::GetAudioFilePath(QStringLiteral("5"), QStringLiteral("GB_MALE"))));

        player->PlayLessonAudio(LessonWord(5), QStringLiteral("5"), QStringLiteral("GB_MALE"), QString(), true);
        QCOMPARE(audio.PlayedClips().size(), 1); // no frame waited for a decode
        // audioClip() still holds the normal-speed clip after a slowed play, so its length is the
        // base for both comparisons below.
        const double normalLength = player->audioClip()->lengthSeconds();
        QCOMPARE(audio.PlayedClips()[0].name, QStringLiteral("5_tempo"));
        QVERIFY(std::abs(audio.PlayedClips()[0].lengthSeconds - normalLength / 0.75) < 0.1);
        player->PlayLessonAudio(LessonWord(5), QStringLiteral("5"), QStringLiteral("GB_MALE"), QString(), false);
        QCOMPARE(audio.PlayedClips().size(), 2);
        QCOMPARE(audio.PlayedClips()[1].name, QStringLiteral("5"));
        QVERIFY(std::abs(audio.PlayedClips()[1].lengthSeconds - normalLength) < 0.001);
    }

    // The built-in sounds play over a pronunciation and leave it playing; only a pronunciation
    // stops the clip before it, and it lifts the global pause first.
    void builtInSoundsAreOneShots()
    {
        QFile f(QStringLiteral(WORDS_REPO_RESOURCES "/Audio/correct_answer.ogg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(LocalAssets::SaveAudio(f.readAll(), QStringLiteral("1"), QStringLiteral("GB_MALE")));
        RecordingOutput output;
        // The player was set up with the fixture's output, yet it has to use this one from here
        // on.
        Services::SetAudio(&output);
        auto* player = Current();
        player->PlayBtnClickAudio();
        player->WrongAnswerSound();
        player->PlayLessonAudio(LessonWord(1), QStringLiteral("1"), QStringLiteral("GB_MALE"), "soundEnabled", false);
        QTRY_VERIFY(output.events.contains(QStringLiteral("play")));
        QVERIFY(!output.IsPaused());
        player->PlayBtnClickAudio();
        player->CorrectAnswerSound();
        player->PlayLessonOverAudio();
        // The two sounds before the pronunciation cause no unpause or stop. The pronunciation
        // lifts the pause, stops the old clip and then plays; the three sounds after it add no
        // further stop.
        QCOMPARE(output.events, (QStringList{"one-shot tap", "one-shot wrong_answer", "unpause", "stop", "play",
                                             "one-shot tap", "one-shot correct_answer", "one-shot lesson_over"}));
        QVERIFY(output.IsPlaying());
        // Services was given the address of a local object, so the fixture's output goes back in
        // before that object is destroyed.
        Services::SetAudio(&audio);
    }

    void muteAtStart()
    {
        // The running player has already read its settings, so it is dropped and a new one started
        // once the mute option is stored.
        AudioManagerController::ResetForTests();
        Player::DisableOption(QStringLiteral("mute"));
        auto* player = new AudioManagerController();
        player->Setup();
        QVERIFY(audio.IsMuted());
        player->PlayBtnClickAudio();
        QCOMPARE(audio.PlayedClips().size(), 1);
        // A muted click is still sent to the output; only its flag tells it apart.
        QVERIFY(audio.PlayedClips()[0].muted);
        player->MuteSound(false);
        QVERIFY(!audio.IsMuted());
    }
};

QTEST_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
