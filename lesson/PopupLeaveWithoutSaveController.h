#pragma once

#include "PopupController.h"

// The leave-lesson popup of the lesson bar (PopupLeaveWithoutSave.qml): its leave button is the
// bar's StopLesson, its stay button the bar's ContinueLesson.
class PopupLeaveWithoutSaveController : public PopupController {
    Q_OBJECT
    QML_ELEMENT

public:
    using PopupController::PopupController;

protected:
    bool ComesToFront() const override { return true; }
};
