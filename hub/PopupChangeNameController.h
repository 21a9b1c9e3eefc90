#pragma once

#include "PopupController.h"

// The name popup of the settings panel: brought to the front whenever it is shown, with its day
// or night look; its fades are those of every popup (PopupController).
class PopupChangeNameController : public PopupController {
    Q_OBJECT
    QML_ELEMENT
public:
    using PopupController::PopupController;

protected:
    bool ComesToFront() const override { return true; }
};
