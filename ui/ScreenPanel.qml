import QtQuick
import ui

// The item of one screen. It shows while its controller's `shown` is set, stacks by the
// controller's `stackOrder`, and runs the screen fade the controller asks for (slowNavigation).
Item {
    id: panel
    property ScreenController controller
    visible: controller ? controller.shown : false
    z: controller ? controller.stackOrder : 0

    Connections {
        target: panel.controller
        function onSlowNavigation(endValue, endDuration, startValue, startDuration) {
            fadeStart.to = startValue
            fadeStart.duration = startDuration * 1000
            fadeEnd.to = endValue
            fadeEnd.duration = endDuration * 1000
            slowNavigation.restart()
        }
    }
    ParallelAnimation {
        id: slowNavigation
        NumberAnimation { id: fadeStart; target: panel; property: "opacity"; easing.type: Easing.OutCirc }
        NumberAnimation { id: fadeEnd; target: panel; property: "opacity"; easing.type: Easing.OutCirc }
    }
}
