#pragma once

#include "RewardedHeart.h"

class QObject;

namespace RewardedVideo {
// The platform's rewarded videos for a panel's rules. A report that arrives after `owner` is gone
// is dropped; with no ads service the video counts as not completed at once.
ShowRewardedVideo For(QObject* owner);
// The correct-answer sound of a reward.
void PlayRewardSound();
} // namespace RewardedVideo
