import QtQuick
import hub
import ui

// An on/off switch bound to a stored option: the track `bg_switcher`, the on look `onBtn` and the
// off knob `offBtn`, which slides across when the switch is flipped. Its look is rebuilt from
// the stored option each time it is shown.
Item {
    id: root
    property alias optionName: ctl.optionName
    property alias switcher: ctl
    property alias cameraController: ctl.cameraController
    property alias footerController: ctl.footerController
    property alias settingsController: ctl.settingsController
    width: 150
    height: 84

    SwitcherController { id: ctl }

    // The local x of the two looks, taken each time the switch is shown.
    readonly property real onOriginalXcoordinate: width - onBtn.width - 6
    readonly property real offOriginalXcoordinate: 6

    onVisibleChanged: if (visible) root.reset()
    Component.onCompleted: root.reset()

    function reset() {
        flipOn.stop()
        flipOff.stop()
        ctl.SetButtonVector2()
        offBtn.x = offOriginalXcoordinate
        offBtn.opacity = 1
        onBtn.opacity = 1
        onBtn.visible = ctl.isOn
        offBtn.visible = !ctl.isOn
    }

    Connections {
        target: ctl
        function onSwitchOnAnimation() { flipOff.stop(); flipOn.restart() }
        function onSwitchOffAnimation() { flipOn.stop(); flipOff.restart() }
    }

    ThemedImage {
        id: track
        objectName: "bg_switcher"
        anchors.fill: parent
        name: "bg_switcher"
    }
    ThemedImage {
        id: onBtn
        objectName: "onBtn"
        x: root.onOriginalXcoordinate
        y: 6
        width: 72
        height: 72
        name: "switcher_on"
    }
    ThemedImage {
        id: offBtn
        objectName: "offBtn"
        x: root.offOriginalXcoordinate
        y: 6
        width: 72
        height: 72
        name: "switcher_off"
    }
    MouseArea {
        objectName: "switchArea"
        anchors.fill: parent
        anchors.margins: -16
        onClicked: ctl.isOn ? ctl.SwitchOff() : ctl.SwitchOn()
    }

    SequentialAnimation {
        id: flipOn
        NumberAnimation { target: offBtn; property: "x"; to: root.onOriginalXcoordinate; duration: 300; easing.type: Easing.InOutSine }
        NumberAnimation { target: offBtn; property: "opacity"; to: 0; duration: 50; easing.type: Easing.InQuart }
        PropertyAction { target: onBtn; property: "visible"; value: true }
        NumberAnimation { target: onBtn; property: "opacity"; to: 1; duration: 50; easing.type: Easing.InQuart }
        NumberAnimation { target: offBtn; property: "opacity"; to: 0; duration: 10 }
        NumberAnimation { target: offBtn; property: "x"; to: root.offOriginalXcoordinate; duration: 10 }
        PropertyAction { target: offBtn; property: "visible"; value: false }
        NumberAnimation { target: offBtn; property: "opacity"; to: 1; duration: 10 }
    }
    SequentialAnimation {
        id: flipOff
        NumberAnimation { target: offBtn; property: "x"; to: root.onOriginalXcoordinate; duration: 10 }
        NumberAnimation { target: onBtn; property: "opacity"; to: 0; duration: 50; easing.type: Easing.InQuart }
        PropertyAction { target: offBtn; property: "visible"; value: true }
        NumberAnimation { target: offBtn; property: "x"; to: root.offOriginalXcoordinate; duration: 300; easing.type: Easing.InOutSine }
    }
}
