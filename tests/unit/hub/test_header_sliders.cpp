/*
 * Walks one HeaderSliders object through a chain of openings and closings. At most one slider is
 * open at a time: opening another sends back the one it replaces, and the membrane shows exactly
 * while one is open. The steps share the object, so each row relies on the state left by the row
 * before it, and moving or inserting a row changes what the later ones must expect.
 */
#include "HeaderSliders.h"

#include <gtest/gtest.h>

namespace {

using S = HeaderSlider;

TEST(HeaderSlidersTest, OneSliderAtATime)
{
    struct Step {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each works only
        // on the header passed to it.
        SliderMove (*act)(HeaderSliders&);
        S opened;
        std::vector<S> sentBack;
        S openAfter;
    };
    // ShowHeartSlider() picks Heart or Premium by its argument, so changing the mode while one is
    // open swaps the two. Asking for the slider that is already open reports it as opened again
    // but sends nothing back.
    const Step steps[] = {
        {"streak", [](HeaderSliders& h) { return h.ShowStreakSlider(); }, S::Streak, {}, S::Streak},
        {"crown while streak is open", [](HeaderSliders& h) { return h.ShowCrownSlider(); }, S::Crown, {S::Streak}, S::Crown},
        {"hearts, five-heart mode", [](HeaderSliders& h) { return h.ShowHeartSlider(false); }, S::Heart, {S::Crown}, S::Heart},
        {"switch to unlimited", [](HeaderSliders& h) { return h.ShowHeartSlider(true); }, S::Premium, {S::Heart}, S::Premium},
        {"switch back", [](HeaderSliders& h) { return h.ShowHeartSlider(false); }, S::Heart, {S::Premium}, S::Heart},
        {"closing another slider changes nothing", [](HeaderSliders& h) { return h.Close(S::Crown); }, S::None, {}, S::Heart},
        {"close the five-heart slider", [](HeaderSliders& h) { return h.Close(S::Heart); }, S::None, {S::Heart}, S::None},
        {"the gate's stop", [](HeaderSliders& h) { return h.ShowNoHeartSlider(); }, S::NoHeart, {}, S::NoHeart},
        {"earn-heart options", [](HeaderSliders& h) { return h.ShowEarnHeartOptions(); }, S::Heart, {S::NoHeart}, S::Heart},
        {"hearts again while open", [](HeaderSliders& h) { return h.ShowHeartSlider(false); }, S::Heart, {}, S::Heart},
    };
    HeaderSliders header;
    EXPECT_FALSE(header.membraneShown());
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const SliderMove move = s.act(header);
        EXPECT_EQ(move.opened, s.opened);
        EXPECT_EQ(move.sentBack, s.sentBack);
        EXPECT_EQ(header.openSlider(), s.openAfter);
        EXPECT_EQ(header.membraneShown(), s.openAfter != S::None);
    }
}

} // namespace
