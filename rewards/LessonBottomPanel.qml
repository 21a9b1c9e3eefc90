import QtQuick
import rewards
import ui

// A bottom panel of the lesson over a dim membrane: shown, the membrane fades in (0.15 s, InSine)
// and the slider rises from below the screen (0.5 s, OutBack); closing, the slider goes back
// (0.5 s, InOutSine), the panel hides and the membrane fades out. A tap on the membrane closes it.
// The panel's content goes inside the slider's body.
ScreenPanel {
    id: root
    property HeartSliderPanel panel
    property real sliderHeight: 900
    default property alias content: body.data
    controller: panel
    anchors.fill: parent

    Rectangle {
        id: membrane
        objectName: "membrane"
        anchors.fill: parent
        color: Theme.membrane
        opacity: 0
        MouseArea { anchors.fill: parent; onClicked: root.panel.MembraneTap() }
    }
    Item {
        id: slider
        objectName: "slider"
        property real originY: root.height
        width: parent.width; height: root.sliderHeight
        y: root.height

        Rectangle {
            id: outline
            objectName: "outline"
            anchors.fill: parent
            anchors.bottomMargin: -80
            radius: 70
            color: Theme.heartSliderOutline
        }
        Rectangle {
            id: bg
            objectName: "bg"
            anchors.fill: parent
            anchors.topMargin: 6; anchors.bottomMargin: -80
            radius: 68
            color: Theme.heartSliderBg
            MouseArea { anchors.fill: parent } // the body takes its own taps
        }
        Item { id: body; anchors.fill: parent }
    }

    Connections {
        target: root.panel
        function onOpening() {
            slideOut.stop()
            slider.originY = slider.y
            membraneIn.restart()
            slideIn.restart()
        }
        function onClosing() { slideIn.stop(); slideOut.restart() }
    }
    NumberAnimation { id: membraneIn; target: membrane; property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.InSine }
    NumberAnimation { id: slideIn; target: slider; property: "y"; to: root.height - slider.height; duration: 500; easing.type: Easing.OutBack }
    SequentialAnimation {
        id: slideOut
        NumberAnimation { target: slider; property: "y"; to: slider.originY; duration: 500; easing.type: Easing.InOutSine }
        ScriptAction { script: root.panel.CloseFinished() }
        NumberAnimation { target: membrane; property: "opacity"; to: 0; duration: 500 }
    }
}
