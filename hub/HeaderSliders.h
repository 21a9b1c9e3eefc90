#pragma once

#include <vector>

// The sliders that drop below the hub header.
enum class HeaderSlider { None, Streak, Crown, Heart, Premium, NoHeart };

// What a header operation moves: the slider it opens (None when it only closes) and the open
// ones it sends back to their own resting places.
struct SliderMove {
    HeaderSlider opened = HeaderSlider::None;
    std::vector<HeaderSlider> sentBack;
};

// Which header slider is open: at most one at a time, the membrane under it while one is.
// The hearts icon opens the five-heart slider in five-heart mode and the unlimited-mode slider
// in unlimited mode, so a mode switch with a hearts slider open leaves the new mode's open.
class HeaderSliders {
public:
    SliderMove ShowStreakSlider() { return open(HeaderSlider::Streak); }
    SliderMove ShowCrownSlider() { return open(HeaderSlider::Crown); }
    // By the hearts mode as it is now (after a switch, the new one).
    SliderMove ShowHeartSlider(bool unlimitedMode);
    // The study gate's stop.
    SliderMove ShowNoHeartSlider() { return open(HeaderSlider::NoHeart); }
    // The no-hearts slider makes way for the five-heart slider.
    SliderMove ShowEarnHeartOptions() { return open(HeaderSlider::Heart); }
    // The slider closes if it is the open one; none is sent back otherwise.
    SliderMove Close(HeaderSlider slider);

    HeaderSlider openSlider() const { return open_; }
    bool membraneShown() const { return open_ != HeaderSlider::None; }

private:
    SliderMove open(HeaderSlider slider);
    HeaderSlider open_ = HeaderSlider::None;
};
