import QtQuick
import ui

// A line of text that takes taps (with a margin around it for the finger).
Text {
    id: button
    signal clicked()
    font.pixelSize: 40
    color: Theme.muted

    MouseArea {
        anchors.fill: parent
        anchors.margins: -20
        enabled: button.enabled
        onClicked: button.clicked()
    }
}
