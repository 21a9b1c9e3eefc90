// The speaker icons' waves in the "Lesson" scene, played through the app's sound player: only
// the button that asked pulses, a stop or another play ends it, a missing sound does not pulse.
#include "LessonSceneFixture.h"

#include "AudioManagerController.h"
#include "LessonController.h"
#include "LessonSession.h"
#include "QuestionModeController.h"

#include <QElapsedTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

#include <algorithm>

Q_IMPORT_QML_PLUGIN(uiPlugin)
Q_IMPORT_QML_PLUGIN(startupPlugin)
Q_IMPORT_QML_PLUGIN(lessonPlugin)
Q_IMPORT_QML_PLUGIN(appPlugin)

class SpeakerWavesTest : public LessonSceneFixture {
    Q_OBJECT

    AudioManagerController* Player() const { return dynamic_cast<AudioManagerController*>(appPlayer); }

    // The two waves of a sound button.
    struct Waves {
        QQuickItem* wave2 = nullptr;
        QQuickItem* wave3 = nullptr;
        bool found() const { return wave2 && wave3; }
    };
    Waves WavesOf(QQuickItem* button, const char* wave2, const char* wave3) const
    {
        return {FindIn(button, wave2), FindIn(button, wave3)};
    }
    Waves CardWaves(const QString& button) const { return WavesOf(Find(button), "volume2", "volume3"); }

    // The lowest opacity each button's waves show over `ms` milliseconds.
    static QList<double> LowestOver(const QList<Waves>& buttons, int ms)
    {
        QList<double> lowest(buttons.size(), 1.0);
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms) {
            for (qsizetype k = 0; k < buttons.size(); ++k)
                lowest[k] = std::min({lowest[k], buttons[k].wave2->opacity(), buttons[k].wave3->opacity()});
            QTest::qWait(10);
        }
        return lowest;
    }

    void Tap(QQuickItem* item)
    {
        QVERIFY2(item, "nothing to tap");
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // Every word's pronunciation lasts 2.5 s (two pulses), in the lesson's voice folder.
    void CacheSounds(const std::vector<int>& ids)
    {
        Player::profile.gameSettings.gamePronunciation = QStringLiteral("GB");
        Player::profile.gameSettings.gameVoice = QStringLiteral("MALE");
        Player::SaveProfileDataOnLocal();
        const QByteArray tone = Tone(2.5);
        QVERIFY(!tone.isEmpty());
        for (int id : ids)
            QVERIFY(LocalAssets::SaveAudio(tone, QString::number(id), QStringLiteral("GB_MALE")));
    }

private slots:
    void init()
    {
        InitScene(QStringLiteral(SCREENSHOT_DIR));
        // The app's own player, on the fixture's silent output.
        DontDestroy::audioController = appPlayer;
        QVERIFY(Player());
    }
    void cleanup() { CleanupScene(); }

    // The new-word card: the word's button pulses, the slow one and the sentence's stay; a stop
    // ends it with the waves shown; the slow button's play takes the pulse over.
    void cardButtonsPulseOnTheirOwn_data() { DayAndNight(); }
    void cardButtonsPulseOnTheirOwn()
    {
        QFETCH(bool, night);
        GiveLearner({3}, 0, JobNames::LearnUserDictionary, {3});
        Words::questionModeRandomer() = {1};
        CacheSounds({3});
        LessonController* lesson = Start(night);
        QVERIFY(lesson);
        QCOMPARE(lesson->QuestionMode()->Mode(), 0);
        const Waves word = CardWaves("soundEnabled");
        const Waves slow = CardWaves("playSlowlyBtn");
        const Waves sentence = CardWaves("soundEnabledSentence1");
        QVERIFY(word.found() && slow.found() && sentence.found());
        QVERIFY(Shown(Find("soundEnabled")) && Shown(Find("playSlowlyBtn")));

        Tap(Find("soundEnabled"));
        QTRY_VERIFY_WITH_TIMEOUT(word.wave2->opacity() < 0.3, 1000);
        Shot("wave-pulse", night);
        QCOMPARE(Player()->LastPulseAsker(), QStringLiteral("wordCard.soundEnabled"));
        QCOMPARE(Player()->LastPulseCount(), 2);
        auto lowest = LowestOver({word, slow, sentence}, 900);
        QVERIFY2(lowest[0] < 0.1, qPrintable(QString::number(lowest[0])));
        QCOMPARE(lowest[1], 1.0);
        QCOMPARE(lowest[2], 1.0);

        // A stop ends the pulse at once, both waves shown.
        QTRY_VERIFY_WITH_TIMEOUT(word.wave3->opacity() < 0.5, 1000);
        Player()->StopCurrentAudio();
        QCOMPARE(word.wave2->opacity(), 1.0);
        QCOMPARE(word.wave3->opacity(), 1.0);
        QCOMPARE(LowestOver({word}, 900)[0], 1.0);

        // Another button's play takes the pulse over.
        Tap(Find("soundEnabled"));
        QTRY_VERIFY_WITH_TIMEOUT(word.wave2->opacity() < 0.3, 1000);
        Tap(Find("playSlowlyBtn"));
        QTRY_COMPARE(Player()->LastPulseAsker(), QStringLiteral("wordCard.playSlowlyBtn"));
        QCOMPARE(Player()->LastPulseCount(), 3); // 2.5 s slowed to 3.3 s
        lowest = LowestOver({word, slow}, 900);
        QCOMPARE(lowest[0], 1.0);
        QVERIFY(lowest[1] < 0.1);

        // The sentence has no cached sound: nothing plays, nothing pulses, the slow pulse ends.
        QVERIFY(Shown(Find("soundEnabledSentence1")));
        Tap(Find("soundEnabledSentence1"));
        lowest = LowestOver({word, slow, sentence}, 900);
        QCOMPARE(lowest[0], 1.0);
        QCOMPARE(lowest[1], 1.0);
        QCOMPARE(lowest[2], 1.0);
    }

    // A question that plays its word when it starts pulses its own speaker, not that of the
    // next question built ahead.
    void questionSpeakerPulsesWhenTheQuestionPlays()
    {
        GiveLearner({0, 1}, 9, JobNames::RepeatUserDictionary);
        Words::questionModeRandomer() = {2};
        CacheSounds({0, 1});
        LessonController* lesson = Start(false, 0);
        QVERIFY(lesson);
        QuestionModeController* q = lesson->QuestionMode();
        QVERIFY(q && q->Mode() == 2);
        QQuickItem* screen = FindIn(Find("questionMode"), "questionMode2");
        const Waves speaker = WavesOf(FindIn(screen, "soundEnabled"), "volumeIcon2", "volumeIcon3");
        QVERIFY(speaker.found());
        QTRY_COMPARE(Player()->LastPulseAsker(), QStringLiteral("soundEnabled"));
        QTRY_VERIFY_WITH_TIMEOUT(speaker.wave2->opacity() < 0.3, 1000);
        Shot("wave-pulse-question", false);
        // The next question's screen, built hidden, has a speaker of the same name: it stays.
        QTRY_VERIFY(FindIn(Find("preloadedQuestion"), "questionMode2"));
        const Waves next = WavesOf(FindIn(FindIn(Find("preloadedQuestion"), "questionMode2"), "soundEnabled"),
                                   "volumeIcon2", "volumeIcon3");
        QVERIFY(next.found());
        Player()->StopCurrentAudio();
        q->PlayWord(false, QStringLiteral("soundEnabled"));
        const auto lowest = LowestOver({speaker, next}, 900);
        QVERIFY(lowest[0] < 0.1);
        QCOMPARE(lowest[1], 1.0);
        // The learner's tap plays it again, with the same pulse.
        Player()->StopCurrentAudio();
        QCOMPARE(LowestOver({speaker}, 300)[0], 1.0);
        Tap(FindIn(screen, "soundEnabled"));
        QVERIFY(LowestOver({speaker}, 900)[0] < 0.1);
    }
};

QTEST_MAIN(SpeakerWavesTest)
#include "SpeakerWavesTest.moc"
