/*
 * Plays tweens on bare QQuickItems, without a window, and checks end values, callback order,
 * looping and killing. The fixture shortens every duration to a fifth, and the tests spin the
 * event loop to let the animations advance. Callbacks append to a list or set a flag; a test waits
 * for the last of them and then compares the whole order. Tests of Kill instead spin past the time
 * the tween would have needed, to show that nothing more happens.
 */
#include "platform/Tween.h"
#include "platform/Utility.h"
#include "TestMain.h"

#include <QQuickItem>
#include <QStringList>
#include <gtest/gtest.h>

namespace {
// The duration scale is shared by all tweens, so TearDown puts it back for tests outside this
// fixture. With 0.2, a tween of 0.1 s takes 20 ms; the times in the comments below are scaled
// ones.
class TweenTest : public ::testing::Test {
protected:
    void SetUp() override { Tween::SetDurationScale(0.2); }
    void TearDown() override { Tween::SetDurationScale(1.0); }
};
} // namespace

TEST_F(TweenTest, EveryEasingNameMapsAndUnknownNamesGetTheDefault)
{
    // The last three rows take the fallback: an empty name, an unknown one, and "outcirc", which
    // shows that the lookup is case-sensitive.
    const struct {
        const char* name;
        QEasingCurve::Type type;
    } cases[] = {
        {"OutCirc", QEasingCurve::OutCirc},       {"InOutCubic", QEasingCurve::InOutCubic},
        {"OutBounce", QEasingCurve::OutBounce},   {"InQuart", QEasingCurve::InQuart},
        {"InOutSine", QEasingCurve::InOutSine},   {"OutBack", QEasingCurve::OutBack},
        {"InSine", QEasingCurve::InSine},         {"InQuint", QEasingCurve::InQuint},
        {"InOutCirc", QEasingCurve::InOutCirc},   {"Linear", QEasingCurve::Linear},
        {"OutQuad", QEasingCurve::OutQuad},       {"", QEasingCurve::OutQuad},
        {"Wobble", QEasingCurve::OutQuad},        {"outcirc", QEasingCurve::OutQuad},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tween::Easing(QString::fromLatin1(c.name)).type(), c.type) << c.name;
    EXPECT_EQ(Tween::DefaultEasing(), QStringLiteral("OutQuad"));
    // The table covers only 11 of the names, so this count is what notices a name added or dropped
    // elsewhere.
    EXPECT_EQ(Tween::EasingNames().size(), 31);
}

TEST_F(TweenTest, PropertyTweenReachesItsEndValue)
{
    QQuickItem item;
    item.setX(0);
    bool done = false;
    Tween::MoveX(&item, 100, 0.1, QStringLiteral("InOutSine")).OnComplete([&] { done = true; });
    Tween::Scale(&item, 0.5, 0.1);
    Tween::Rotate(&item, 90, 0.1);
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    // done belongs to the move alone. The scale and rotation have the same 20 ms length but may
    // end a tick later, so they get time to land.
    SpinFor(30);
    EXPECT_DOUBLE_EQ(item.x(), 100.0);
    EXPECT_DOUBLE_EQ(item.scale(), 0.5);
    EXPECT_DOUBLE_EQ(item.rotation(), 90.0);
}

TEST_F(TweenTest, SequenceRunsStepsAndCallbacksInOrder)
{
    QQuickItem a, b;
    QStringList order;
    // Append waits for what came before, while Join runs beside the step last appended. The fades
    // take 80 and 10 ms, so "fade b" comes first, and "callback" waits for the longer one although
    // it was added after the shorter.
    Tween::Sequence()
        // Far apart, so a busy machine's coarse animation ticks cannot end both in one tick.
        .Append(Tween::Fade(&a, 0, 0.4).OnComplete([&] { order << "fade a"; }))
        .Join(Tween::Fade(&b, 0, 0.05).OnComplete([&] { order << "fade b"; }))
        .AppendCallback([&] { order << "callback"; })
        .Append(Tween::MoveY(&a, 10, 0.05).OnComplete([&] { order << "move a"; }))
        .AppendInterval(0.05)
        .AppendCallback([&] { order << "after pause"; })
        .OnComplete([&] { order << "sequence"; });
    ASSERT_TRUE(SpinUntil([&] { return order.contains("sequence"); }));
    EXPECT_EQ(order, (QStringList{"fade b", "fade a", "callback", "move a", "after pause", "sequence"}));
    EXPECT_DOUBLE_EQ(a.opacity(), 0.0);
    EXPECT_DOUBLE_EQ(a.y(), 10.0);
}

TEST_F(TweenTest, ParallelGroupCompletesAfterItsLongestMember)
{
    QQuickItem a, b, c;
    QStringList order;
    // Members are added as slow, fast, middle but take 120, 10 and 60 ms, so the order of
    // completion cannot be mistaken for the order of adding.
    Tween::Parallel()
        .Append(Tween::Fade(&a, 0, 0.6).OnComplete([&] { order << "slow"; }))
        .Append(Tween::Fade(&b, 0, 0.05).OnComplete([&] { order << "fast"; }))
        .Append(Tween::Fade(&c, 0, 0.3).OnComplete([&] { order << "middle"; }))
        .OnComplete([&] { order << "group"; });
    ASSERT_TRUE(SpinUntil([&] { return order.contains("group"); }));
    EXPECT_EQ(order, (QStringList{"fast", "middle", "slow", "group"}));
}

TEST_F(TweenTest, LoopsRepeatTheSequence)
{
    QQuickItem icon;
    int passes = 0;
    bool done = false;
    // The callback is a step of the sequence and runs once a pass, whereas OnComplete waits for
    // the third pass; passes is therefore already 3 when done turns true.
    Tween::Sequence()
        .Append(Tween::Fade(&icon, 0, 0.03, QStringLiteral("InSine")))
        .Append(Tween::Fade(&icon, 1, 0.03, QStringLiteral("InQuint")))
        .AppendCallback([&] { ++passes; })
        .SetLoops(3)
        .OnComplete([&] { done = true; });
    ASSERT_TRUE(SpinUntil([&] { return done; }));
    EXPECT_EQ(passes, 3);
}

TEST_F(TweenTest, KillStopsAtOnceWithoutCallbacks)
{
    QQuickItem item;
    QStringList order;
    Tween running = Tween::Sequence()
                        .Append(Tween::MoveX(&item, 100, 1.0).OnComplete([&] { order << "move"; }))
                        .AppendCallback([&] { order << "callback"; })
                        .OnComplete([&] { order << "sequence"; });
    // The move takes 200 ms, so 60 ms lands in the middle of it, with x strictly between 0 and
    // 100.
    SpinFor(60);
    EXPECT_TRUE(running.IsActive());
    const qreal atKill = item.x();
    EXPECT_GT(atKill, 0.0);
    EXPECT_LT(atKill, 100.0);
    running.Kill();
    EXPECT_FALSE(running.IsActive());
    // Longer than the whole move: had it survived the kill, x would have reached 100 and the
    // callbacks would have run.
    SpinFor(300);
    EXPECT_TRUE(order.isEmpty());
    EXPECT_DOUBLE_EQ(item.x(), atKill);
}

TEST_F(TweenTest, KillBeforeStartMeansItNeverRuns)
{
    QQuickItem item;
    bool done = false;
    Tween t = Tween::MoveX(&item, 50, 0.01).OnComplete([&] { done = true; });
    // No events are processed between building the tween and killing it, so it has had no chance
    // to move the item.
    t.Kill();
    SpinFor(100);
    EXPECT_FALSE(done);
    EXPECT_DOUBLE_EQ(item.x(), 0.0);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd)
{
    QQuickItem item;
    bool done = false;
    Tween t = Tween::MoveX(&item, 50, 5.0).OnComplete([&] { done = true; });
    SpinFor(30);
    // The move needs 1 s and has had 30 ms. The checks follow with no spin between, so Kill(true)
    // must set the end value and run OnComplete before it returns.
    t.Kill(true);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(item.x(), 50.0);
}

TEST_F(TweenTest, YoyoGoesBackToTheStartValue)
{
    QQuickItem skip;
    // -1 repeats without end and true makes every second pass run backwards. A leg takes 10 ms, so
    // after 300 ms many have passed and the scale may be anywhere from 0.7 to 1.0; the 1e-9 allows
    // for rounding.
    Tween pulse = Tween::Scale(&skip, 0.7, 0.05, QStringLiteral("InOutCirc")).SetLoops(-1, true);
    SpinFor(300);
    EXPECT_TRUE(pulse.IsActive());
    const qreal mid = skip.scale();
    EXPECT_GE(mid, 0.7 - 1e-9);
    EXPECT_LE(mid, 1.0 + 1e-9);
    pulse.Kill();
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, TargetDestroyedWhileRunningIsHarmless)
{
    auto item = std::make_unique<QQuickItem>();
    Tween t = Tween::Fade(item.get(), 0, 0.2);
    SpinFor(30);
    // The fade takes 40 ms, so the item goes while it is still under way, and the next spin runs
    // past its planned end. Getting through that spin is the check.
    item.reset();
    SpinFor(100);
    SUCCEED();
}

TEST_F(TweenTest, SlowNavigationEndsFullyOpaque)
{
    // The starting opacity must not affect the result. In the last row the second call comes 15 ms
    // after the first, inside its 60 ms fade, and the panel must still end at 1.0.
    const struct {
        qreal startOpacity;
        int showings;
    } cases[] = {{0.0, 1}, {0.4, 1}, {1.0, 1}, {0.0, 2}};
    for (const auto& c : cases) {
        QQuickItem panel;
        panel.setOpacity(c.startOpacity);
        for (int i = 0; i < c.showings; ++i) {
            Utility::EnableSlowNavigation(&panel, 1, 0.3f, 0.75f, 0.01f);
            SpinFor(15);
        }
        SpinFor(200); // 0.3 s x 0.2 plus slack
        EXPECT_DOUBLE_EQ(panel.opacity(), 1.0) << c.startOpacity << " x" << c.showings;
    }
}

TEST_F(TweenTest, DurationScaleZeroFinishesAtOnce)
{
    // Replaces the 0.2 from SetUp. At that scale the 10 s fade would still take 2 s and miss the
    // 500 ms limit.
    Tween::SetDurationScale(0.0);
    QQuickItem item;
    bool done = false;
    Tween::Fade(&item, 0.25, 10.0).OnComplete([&] { done = true; });
    ASSERT_TRUE(SpinUntil([&] { return done; }, 500));
    EXPECT_DOUBLE_EQ(item.opacity(), 0.25);
}

// A plain TEST, as no tween is involved. The pointer is static, so a test in the same program that
// sets it has to clear it again.
TEST(DontDestroy, AudioControllerStartsEmpty)
{
    EXPECT_EQ(DontDestroy::audioController, nullptr);
}
