#pragma once

#include <functional>

// Constants of the hearts and crystals economy.
class Hearts {
public:
    static constexpr int maxAmount = 5;
    static constexpr int refillPrice = 350;
    static constexpr int perLessonCrystals = 5;
    static constexpr int freeChestRequestPeriod = 60; // minutes
    static constexpr double heartRefillPeriod = 14400.0; // seconds per heart

    static bool isUnlimitedMode();
    // A uniform draw from 0 to 99; true above 70 (29 times in 100).
    static bool isWatchAdOfferTime();

    // The platform's random numbers: returns a uniform integer from lo to hi inclusive.
    static void SetRandomDraw(std::function<int(int lo, int hi)> draw);
    // A uniform integer from lo to hi inclusive, from the platform's random numbers.
    static int Draw(int lo, int hi);
    static void ResetForTests();
};

// Player levels from experience points.
class Levels {
public:
    static constexpr int pointsPerLevel = 2000;
    static int GetPlayerLevel();
    static int NextLevelInXP();
};
