/*
 * Tracks the one open header slider and reports which sliders the caller has to move.
 */
#include "HeaderSliders.h"

SliderMove HeaderSliders::ShowHeartSlider(bool unlimitedMode)
{
    return open(unlimitedMode ? HeaderSlider::Premium : HeaderSlider::Heart);
}

SliderMove HeaderSliders::Close(HeaderSlider slider)
{
    SliderMove move;
    if (slider != HeaderSlider::None && slider == open_) {
        move.sentBack.push_back(slider);
        open_ = HeaderSlider::None;
    }
    return move;
}

SliderMove HeaderSliders::open(HeaderSlider slider)
{
    SliderMove move;
    // With Heart open, asking for Crown sends Heart back; asking for Heart again sends nothing
    // back.
    if (open_ != HeaderSlider::None && open_ != slider)
        move.sentBack.push_back(open_);
    move.opened = slider;
    open_ = slider;
    return move;
}
