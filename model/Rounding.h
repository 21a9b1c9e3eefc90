#pragma once

#include <cmath>

// Round half to even (banker's rounding) under the default rounding mode.
// qRound rounds half away from zero, which is not what the labels want.
inline int RoundHalfToEven(double value) { return static_cast<int>(std::nearbyint(value)); }
