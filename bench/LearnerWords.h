#pragma once
// The word list of a long-time learner, shared by the benchmarks.
#include "Records.h"

// `count` words with ids 0 to count - 1 (past the vocabulary's end they wrap, as a long-time
// learner's list may hold words of several tables): some struggling, the last 20 new, every 50th
// removed.
inline void FillLearnerWords(Profile& profile, int count)
{
    auto& list = profile.userWords.list;
    for (int k = 0; k < count; ++k) {
        LessonWord w(k);
        w.n = k >= count - 20 ? 1 : 0;
        w.r = (k % 17) - 4;
        w.d = k % 50 == 0 ? 1 : 0;
        list.push_back(w);
    }
}
