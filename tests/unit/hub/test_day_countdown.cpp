/*
 * Drives a DayCountdown by hand with chosen instants around the day boundary and checks what each
 * tick reports: the time text, whether to stop and whether to start the daily load. The fixture
 * takes the boundary from Player after its reset, and the tests pass every instant to Tick()
 * themselves. Restart() comes before the first tick, because a stopped countdown gives no load.
 */
#include "DayCountdown.h"
#include "HubTest.h"

namespace {

class DayCountdownTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // The boundary: tomorrow at 00:00:01.
        Player::UpdateApplicationTomorrow();
        boundary = Player::GetApplicationTomorrow();
    }
    QDateTime boundary;
};

TEST_F(DayCountdownTest, ReadsHoursAndMinutesLeft)
{
    DayCountdown countdown;
    countdown.Restart();
    // Leftover seconds are dropped, not rounded: 10 min 59 s still reads 00:10. With 59 s left it
    // reads 00:00, yet neither stops nor loads, because the boundary itself has not been reached.
    struct Case {
        int secondsBefore;
        const char* text;
    } const cases[] = {{10 * 60, "00:10"}, {10 * 60 + 59, "00:10"}, {5 * 3600 + 7 * 60, "05:07"}, {59, "00:00"}};
    for (const Case& c : cases) {
        const CountdownTick t = countdown.Tick(boundary.addSecs(-c.secondsBefore), true);
        EXPECT_EQ(t.time, QString::fromLatin1(c.text));
        EXPECT_FALSE(t.stop);
        EXPECT_FALSE(t.startDailyLoad);
    }
}

TEST_F(DayCountdownTest, OneDailyLoadAtTheBoundary)
{
    DayCountdown countdown;
    countdown.Restart();
    EXPECT_FALSE(countdown.Tick(boundary.addSecs(-1), true).startDailyLoad);
    const CountdownTick atBoundary = countdown.Tick(boundary, true);
    EXPECT_TRUE(atBoundary.startDailyLoad);
    EXPECT_TRUE(atBoundary.stop);
    EXPECT_EQ(atBoundary.time, QStringLiteral("00:00"));

    // Drawings that restart it before the loader moved the boundary, and late ticks.
    countdown.Restart();
    // The load for this boundary was already given, so the memory of it has to survive Restart();
    // otherwise each redraw would start another load.
    EXPECT_FALSE(countdown.Tick(boundary.addSecs(1), true).startDailyLoad);
    countdown.Restart();
    EXPECT_FALSE(countdown.Tick(boundary.addSecs(2), true).startDailyLoad);
    EXPECT_FALSE(countdown.Tick(boundary.addSecs(3), true).startDailyLoad);

    // The next day boundary gets its own load.
    SetNow(boundary.addSecs(5));
    Player::UpdateApplicationTomorrow();
    const QDateTime next = Player::GetApplicationTomorrow();
    countdown.Restart();
    EXPECT_TRUE(countdown.Tick(next, true).startDailyLoad);
}

TEST_F(DayCountdownTest, HiddenPanelStopsIt)
{
    DayCountdown countdown;
    countdown.Restart();
    // At the boundary but hidden: the stop wins, and the load is not used up, as the restarted
    // countdown below still gives it.
    const CountdownTick t = countdown.Tick(boundary, false);
    EXPECT_TRUE(t.stop);
    EXPECT_FALSE(t.startDailyLoad);
    EXPECT_FALSE(countdown.running());
    EXPECT_FALSE(countdown.Tick(boundary, true).startDailyLoad) << "a stopped countdown starts nothing";
    countdown.Restart();
    EXPECT_TRUE(countdown.Tick(boundary, true).startDailyLoad);
}

} // namespace
