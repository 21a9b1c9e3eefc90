#pragma once

#include "RewardedHeart.h"

#include <QObject>

namespace RewardedVideo {
// The platform's rewarded video for a panel's rules: a report that comes after `owner` is gone
// is dropped, and with no ad service the video counts as not watched, at once.
ShowRewardedVideo Source(QObject* owner);
} // namespace RewardedVideo
