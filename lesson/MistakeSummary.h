#pragma once

// The stored mistakes by the question that produced them (translation 1, sound 2, picture 5).
struct MistakeCounts {
    int translation = 0;
    int audio = 0;
    int photo = 0;
    int total() const { return translation + audio + photo; }
};

namespace MistakeSummary {
// Counts the profile's mistake list; records of other modes are not counted.
MistakeCounts DrawMistakeTypes();
// Records the fix-mistakes job when there is a mistake to fix; false (nothing recorded) when
// the list is empty, for the all-done popup.
bool StartFixMistakesLesson();
} // namespace MistakeSummary
