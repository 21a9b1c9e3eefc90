// The profile header: the timed heart refill by elapsed time, the amounts, and its sliders (one
// open at a time, the membrane under it, the hearts-mode switch, the no-hearts stop and the
// earn-a-heart start).
#include "GameFixture.h"

#include "ExerciseListController.h"
#include "ProfileHeaderController.h"
#include "TimeFormat.h"

#include <QSignalSpy>
#include <QtTest>

class HeaderTest : public GameFixture {
    Q_OBJECT

    // The header with its five sliders.
    struct Header {
        ProfileHeaderController ctl;
        CountingPanel streak, crown, heart, premium, noHeart;
        Header()
        {
            ctl.streakSlider = &streak;
            ctl.crownSlider = &crown;
            ctl.heartSlider = &heart;
            ctl.premiumSlider = &premium;
            ctl.noHeartSlider = &noHeart;
        }
    };
    // The sliders' moves as QML sees them: "open heartSlider", "back crownSlider 200".
    static QStringList Moves(QSignalSpy& opened, QSignalSpy& back)
    {
        QStringList out;
        for (const auto& args : opened)
            out << "open " + args[0].toString();
        for (const auto& args : back)
            out << QStringLiteral("back %1 %2").arg(args[0].toString()).arg(args[1].toInt());
        opened.clear();
        back.clear();
        return out;
    }

private slots:
    void init() { InitGame(); }
    void cleanup() { CleanupGame(); }

    // Below five hearts one heart a full 4 hours since the stored start; the start carries on.
    // start: hours before now ("" none, "junk" a text that does not read as a time).
    void heartRefill_data()
    {
        QTest::addColumn<int>("hearts");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("heartsAfter");
        QTest::addColumn<QString>("startAfter"); // hours before now, "" none
        QTest::newRow("4, none: the period starts now") << 4 << "" << 4 << "0";
        QTest::newRow("4, 3h59 ago: nothing yet") << 4 << "3.9833" << 4 << "3.9833";
        QTest::newRow("4, 4h ago") << 4 << "4" << 5 << "";
        QTest::newRow("2, 9h ago: two hearts, 1 hour carried") << 2 << "9" << 4 << "1";
        QTest::newRow("2, 12h ago") << 2 << "12" << 5 << "";
        QTest::newRow("0, 30h ago") << 0 << "30" << 5 << "";
        QTest::newRow("5 with a start: cleared") << 5 << "2" << 5 << "";
        QTest::newRow("start in the future") << 3 << "-2" << 3 << "-2";
        QTest::newRow("a start that does not read: none") << 3 << "junk" << 3 << "0";
    }
    void heartRefill()
    {
        QFETCH(int, hearts);
        QFETCH(QString, start);
        QFETCH(int, heartsAfter);
        QFETCH(QString, startAfter);
        auto hoursAgo = [this](const QString& h) { return TimeFormat::FormatDateTime(now.addSecs(qint64(-h.toDouble() * 3600))); };
        SetHearts(hearts);
        Player::SetHeartRefillStartTime(start == "junk" ? QStringLiteral("13/45/2024 99:00:00") : start.isEmpty() ? QString() : hoursAgo(start));
        Header header;
        header.ctl.Show();
        QCOMPARE(Player::profile.gameSettings.hearts, heartsAfter);
        QCOMPARE(header.ctl.HeartsAmount(), QString::number(heartsAfter));
        QCOMPARE(Player::GetHeartRefillStartTime(), startAfter.isEmpty() ? QString() : hoursAgo(startAfter));
        if (heartsAfter != hearts) // a refill is saved with the profile
            QCOMPARE(Player::GetProfileDataFromLocal().gameSettings.hearts, heartsAfter);
    }

    // A start in the future gives the first heart 4 hours after it.
    void futureStartGivesAHeartFourHoursAfterIt()
    {
        SetHearts(3);
        Player::SetHeartRefillStartTime(TimeFormat::FormatDateTime(now.addSecs(2 * 3600)));
        Header header;
        header.ctl.FillFreeHearts();
        QCOMPARE(Player::profile.gameSettings.hearts, 3);
        SetNow(now.addSecs(6 * 3600 - 1));
        header.ctl.FillFreeHearts();
        QCOMPARE(Player::profile.gameSettings.hearts, 3);
        SetNow(now.addSecs(1));
        header.ctl.FillFreeHearts();
        QCOMPARE(Player::profile.gameSettings.hearts, 4);
        QCOMPARE(header.ctl.HeartsAmount(), "4");
    }

    // The amounts; unlimited mode shows "∞" and still refills underneath.
    void amounts()
    {
        Player::profile.xp = 2550;
        Player::profile.streak = 12;
        Player::profile.gameSettings.crowns = 7;
        SetHearts(1, true);
        Player::SetHeartRefillStartTime(TimeFormat::FormatDateTime(now.addSecs(-8 * 3600)));
        Header header;
        header.ctl.Show();
        QCOMPARE(header.ctl.FlagXP(), "2550 xp");
        QCOMPARE(header.ctl.StreakAmount(), "12");
        QCOMPARE(header.ctl.CrownsAmount(), "7");
        QCOMPARE(header.ctl.HeartsAmount(), "∞");
        QCOMPARE(header.ctl.Flag(), "Images/u_flag_en");
        QCOMPARE(Player::profile.gameSettings.hearts, 3);
        QVERIFY(qobject_cast<HeaderHearts*>(&header.ctl));
    }

    // One slider at a time: the open one goes back in 0.2 s, each to its own place; the
    // membrane stays while one is open and its tap closes the open one in 0.5 s.
    void oneSliderAtATime()
    {
        SetHearts(3);
        Header header;
        ProfileHeaderController& ctl = header.ctl;
        QSignalSpy opened(&ctl, &ProfileHeaderController::sliderOpened);
        QSignalSpy back(&ctl, &ProfileHeaderController::sliderBack);
        QSignalSpy fadeIn(&ctl, &ProfileHeaderController::membraneFadeIn);

        ctl.ShowStreakSlider();
        QCOMPARE(Moves(opened, back), (QStringList{"open streakSlider"}));
        QVERIFY(ctl.MembraneShown());
        QVERIFY(!ctl.MembraneOnTop());
        QCOMPARE(ctl.Pointer(), 1);
        QVERIFY(header.streak.IsShown());

        ctl.ShowCrownSlider();
        QCOMPARE(Moves(opened, back), (QStringList{"open crownSlider", "back streakSlider 200"}));
        QCOMPARE(fadeIn.count(), 1); // the membrane was already there
        QCOMPARE(ctl.Pointer(), 2);
        ctl.SliderArrived("streakSlider");
        QVERIFY(!header.streak.IsShown());
        QVERIFY(ctl.MembraneShown());

        ctl.ShowHeartSlider();
        QCOMPARE(Moves(opened, back), (QStringList{"open heartSlider", "back crownSlider 200"}));
        ctl.SliderArrived("crownSlider");
        QCOMPARE(ctl.Pointer(), 3);

        sound.played.clear();
        ctl.MembraneTapped();
        QCOMPARE(sound.Count("tap"), 1);
        QCOMPARE(Moves(opened, back), (QStringList{"back heartSlider 500"}));
        QVERIFY(ctl.MembraneShown()); // until the slider is back
        ctl.SliderArrived("heartSlider");
        QVERIFY(!header.heart.IsShown());
        QVERIFY(!ctl.MembraneShown());
        QCOMPARE(ctl.Pointer(), 0);
        QCOMPARE(ctl.OpenSlider(), HeaderSlider::None);
    }

    // The mode switch with the hearts slider open leaves the new mode's slider open, only it.
    void modeSwitchKeepsOneHeartsSliderOpen()
    {
        SetHearts(2);
        Header header;
        ProfileHeaderController& ctl = header.ctl;
        QSignalSpy opened(&ctl, &ProfileHeaderController::sliderOpened);
        QSignalSpy back(&ctl, &ProfileHeaderController::sliderBack);
        ctl.ShowHeartSlider();
        Moves(opened, back);
        sound.played.clear();

        ctl.EnableUnlimitedMode();
        QCOMPARE(Moves(opened, back), (QStringList{"open premiumSlider", "back heartSlider 200"}));
        ctl.SliderArrived("heartSlider");
        QVERIFY(!header.heart.IsShown());
        QVERIFY(header.premium.IsShown());
        QCOMPARE(ctl.HeartsAmount(), "∞");
        QVERIFY(Player::GetProfileDataFromLocal().gameSettings.isUnlimitedMode);
        QCOMPARE(sound.Count("tap"), 2); // the switch, then the slider

        ctl.DisableUnlimitedMode();
        QCOMPARE(Moves(opened, back), (QStringList{"open heartSlider", "back premiumSlider 200"}));
        ctl.SliderArrived("premiumSlider");
        QVERIFY(header.heart.IsShown());
        QVERIFY(!header.premium.IsShown());
        QCOMPARE(ctl.HeartsAmount(), "2");
        QVERIFY(!Player::GetProfileDataFromLocal().gameSettings.isUnlimitedMode);
        QVERIFY(ctl.MembraneShown());
    }

    // The gate's stop: the no-hearts slider over the membrane over the bar; its earn button
    // replaces it by the five-heart slider, under which the membrane goes.
    void noHeartSliderAndEarnOptions()
    {
        SetHearts(0);
        Header header;
        ProfileHeaderController& ctl = header.ctl;
        QSignalSpy opened(&ctl, &ProfileHeaderController::sliderOpened);
        QSignalSpy back(&ctl, &ProfileHeaderController::sliderBack);
        ctl.ShowNoHeartSlider();
        QCOMPARE(sound.Count("tap"), 1);
        QCOMPARE(Moves(opened, back), (QStringList{"open noHeartSlider"}));
        QVERIFY(ctl.MembraneShown());
        QVERIFY(ctl.MembraneOnTop());
        QVERIFY(header.noHeart.IsShown());

        ctl.ShowEarnHeartOptions();
        QCOMPARE(sound.Count("tap"), 1);
        QCOMPARE(Moves(opened, back), (QStringList{"open heartSlider", "back noHeartSlider 500"}));
        QVERIFY(!ctl.MembraneOnTop());
        ctl.SliderArrived("noHeartSlider");
        QVERIFY(!header.noHeart.IsShown());
        QVERIFY(header.heart.IsShown());
        QVERIFY(ctl.MembraneShown());
        QCOMPARE(ctl.OpenSlider(), HeaderSlider::Heart);

        ctl.CloseHeartSlider();
        ctl.SliderArrived("heartSlider");
        QVERIFY(!ctl.MembraneShown());
    }

    void noHeartSliderClosesByTheMembrane()
    {
        SetHearts(0);
        Header header;
        header.ctl.ShowNoHeartSlider();
        header.ctl.MembraneTapped();
        header.ctl.SliderArrived("noHeartSlider");
        QVERIFY(!header.noHeart.IsShown());
        QVERIFY(!header.ctl.MembraneShown());
        QCOMPARE(sound.Count("tap"), 2);
    }

    // The practice button: the slider leaves, the membrane fades, then the earn-a-heart lesson
    // starts from the exercise list with no heart.
    void earnHeartExerciseStartsAfterTheMembraneFade()
    {
        SetHearts(0);
        Header header;
        ExerciseListController list;
        CountingPanel exercises, countdown;
        exercises.Show();
        list.exercisesScene = &exercises;
        list.fakeLessonCountdownScene = &countdown;
        header.ctl.exerciseListController = &list;
        QSignalSpy fadeOut(&header.ctl, &ProfileHeaderController::membraneFadeOut);

        header.ctl.ShowHeartSlider();
        header.ctl.StartEarnHeartExercise();
        QVERIFY(!countdown.IsShown());
        header.ctl.SliderArrived("heartSlider");
        QCOMPARE(fadeOut.count(), 1);
        QVERIFY(!header.ctl.MembraneShown());
        QCOMPARE(header.ctl.Pointer(), 0);
        QVERIFY(!countdown.IsShown());
        header.ctl.MembraneFadedOut();
        QVERIFY(countdown.IsShown());
        QVERIFY(!exercises.IsShown());
        QCOMPARE(StudyJob::name, JobNames::EarnFreeHeart);
        QVERIFY(StudyJob::unlimitedMode);
        QCOMPARE(StudyJob::id, -1);

        // Another membrane fade starts nothing.
        countdown.Hide();
        header.ctl.MembraneFadedOut();
        QVERIFY(!countdown.IsShown());
    }

    // A slider opened again while on its way back stays open.
    void reopenedSliderStays()
    {
        Header header;
        header.ctl.ShowStreakSlider();
        header.ctl.CloseStreakSlider();
        header.ctl.ShowStreakSlider();
        header.ctl.SliderArrived("streakSlider");
        QVERIFY(header.streak.IsShown());
        QVERIFY(header.ctl.MembraneShown());
    }
};

QTEST_MAIN(HeaderTest)
#include "HeaderTest.moc"
