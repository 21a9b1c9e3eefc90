import QtQuick
import ui

// A popup of the lesson's screens: a dimmed cover and a box. `popup` is its PopupController;
// it fades in from `openFrom` to 1 and out to 0 (0.35 s, OutCirc), then the controller hides it.
ScreenPanel {
    id: root
    property PopupController popup
    property real openFrom: 0
    property string bgName: "bg_popup"
    property alias box: bg
    default property alias content: bg.data
    // A tap on the cover.
    signal membraneClicked()
    controller: popup
    anchors.fill: parent
    opacity: 0

    Connections {
        target: root.popup
        function onFadeIn() {
            fadeOut.stop()
            root.opacity = Math.max(root.opacity, root.openFrom)
            fadeIn.restart()
        }
        function onFadeOut() { fadeIn.stop(); fadeOut.restart() }
    }
    NumberAnimation {
        id: fadeIn
        target: root; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCirc
    }
    NumberAnimation {
        id: fadeOut
        target: root; property: "opacity"; to: 0; duration: 350; easing.type: Easing.OutCirc
        onFinished: root.popup.FadeOutFinished()
    }

    Rectangle {
        id: membrane
        objectName: "membrane"
        anchors.fill: parent
        color: Theme.membrane
        MouseArea { anchors.fill: parent; onClicked: root.membraneClicked() }
    }
    ThemedImage {
        id: bg
        objectName: "bg"
        name: root.bgName
        width: 860
        height: 560
        anchors.centerIn: parent
        MouseArea { anchors.fill: parent }
    }
}
