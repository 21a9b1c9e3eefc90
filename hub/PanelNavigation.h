#pragma once

#include "ScreenController.h"

// The switch from one hub panel to another by a tab or menu button: the tap sound, the own panel
// hidden, the target brought in front of its siblings and shown (its show step then runs).
namespace PanelNavigation {
inline void Open(ScreenController* from, ScreenController* target)
{
    Ui::Tap();
    if (from)
        from->Hide();
    if (target) {
        target->BringToFront();
        target->Show();
    }
}
} // namespace PanelNavigation
