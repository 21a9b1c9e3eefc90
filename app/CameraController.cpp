/*
 * Passes the design switch that QML can invoke on to Ui.
 */
#include "CameraController.h"

#include "ScreenController.h"

void CameraController::SwitchDesign() { Ui::SwitchDesign(); }
