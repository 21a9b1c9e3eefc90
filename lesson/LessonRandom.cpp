/*
 * Wraps the scheduler's generator and clock in callables that read them at each call, not when
 * created.
 */
#include "LessonRandom.h"

#include "Words.h"

#include <random>

RandomDraw LessonRandom::FromWordsRng()
{
    return [](int lo, int hi) {
        std::uniform_int_distribution<int> dist(lo, hi);
        return dist(Words::rng);
    };
}

LessonClock LessonRandom::FromWordsClock()
{
    return [] { return Words::Now(); };
}
