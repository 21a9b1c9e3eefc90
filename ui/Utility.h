#pragma once

class ScreenController;
class SoundPlayer;

// Screen helpers shared by every screen.
class Utility {
public:
    // The fade a screen runs when shown: two fades of its opacity start together, both OutCirc, one
    // to startValue over startDuration seconds and one to endValue over endDuration seconds. The
    // screen's ScreenPanel runs them. Screens call it with (screen, 1, 0.3, 0.75, 0.01).
    static void EnableSlowNavigation(ScreenController* fadeObject, float endValue, float endDuration,
                                     float startValue, float startDuration);
};

// Objects that live across scene changes.
struct DontDestroy {
    // The one sound player; set by the player when it starts, empty before.
    static SoundPlayer* audioController;
};
