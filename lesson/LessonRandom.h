#pragma once

#include <QDateTime>
#include <functional>

// The random source and the clock a lesson runs on; tests pass their own.

// A uniform integer from lo to hi, both included.
using RandomDraw = std::function<int(int lo, int hi)>;
// Local time.
using LessonClock = std::function<QDateTime()>;

namespace LessonRandom {
// Draws from the scheduler's generator (Words::rng), which tests reseed.
RandomDraw FromWordsRng();
// The scheduler's clock (Words::Now), which tests replace.
LessonClock FromWordsClock();
} // namespace LessonRandom
