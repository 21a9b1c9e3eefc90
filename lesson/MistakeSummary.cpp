/*
 * Reads the profile's mistake list for the overview and the fix-mistakes popup, and has Words
 * record the lesson job.
 */
#include "MistakeSummary.h"

#include "Player.h"
#include "QuestionDraw.h"
#include "Words.h"

MistakeCounts MistakeSummary::DrawMistakeTypes()
{
    MistakeCounts counts;
    for (const Mistake& m : Player::profile.gameSettings.mistakes.list) {
        if (m.questionMode == QuestionModes::Translation)
            ++counts.translation;
        else if (m.questionMode == QuestionModes::Audio)
            ++counts.audio;
        else if (m.questionMode == QuestionModes::Photo)
            ++counts.photo;
    }
    return counts;
}

bool MistakeSummary::StartFixMistakesLesson()
{
    // Tests the whole list, not the three counts, so a record of another mode is enough to start.
    if (Player::profile.gameSettings.mistakes.list.empty())
        return false;
    Words::StartFixMistakesLesson();
    return true;
}
