#pragma once

#include <QDateTime>
#include <QString>

// The timed heart refill: below five hearts one heart comes back for every full 4 hours since
// the stored start "next_free_heart_time". A stored start that does not read in the stored
// format counts as none: a new period starts now and no heart is given for it.
namespace HeartRefill {
// The header's and the five-heart slider's refill. Returns the hearts added (saved when > 0).
int FillFreeHearts(const QDateTime& now);

// The five-heart slider's next-heart hint: "IN_1_HOUR", "IN_2_HOUR", "IN_3_HOUR", or
// "IN_4_HOUR" for any other count of hours left (rounded up); "" when no period runs.
QString NextHeartHintKey(const QDateTime& now);
} // namespace HeartRefill
