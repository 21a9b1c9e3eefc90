#pragma once
#include <functional>

// The day/night switch of every screen's look (the option "nightmode"). Screens bind to the
// reactive theme of the screen layer, which reads this switch.
class NightMode {
public:
    // Player::IsOptionEnabled("nightmode") == 1.
    static bool IsNight();
    template <typename T>
    static T Pick(const T& dayValue, const T& nightValue)
    {
        return IsNight() ? nightValue : dayValue;
    }
    // Test hook: replaces the option read (empty restores it).
    static void SetSourceForTests(std::function<bool()> source);
};
