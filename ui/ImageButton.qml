import QtQuick
import ui

// A themed picture with a label that takes taps.
ThemedImage {
    id: button
    property alias label: caption
    property alias text: caption.text
    signal clicked()
    name: "btn_round"
    opacity: enabled ? 1 : 0.5

    Text {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: 50
        font.bold: true
        color: Theme.buttonText
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
