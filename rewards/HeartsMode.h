#pragma once

#include <QString>

// The hearts mode as the hub header switches it, and the header's heart text.
namespace HeartsMode {
// "∞" in unlimited mode, else the hearts held.
QString HeaderHeartsText();
// Lessons cost no hearts from now on (saved).
void EnableUnlimitedMode();
// Back to five hearts (saved); the hearts held are kept.
void DisableUnlimitedMode();
} // namespace HeartsMode
