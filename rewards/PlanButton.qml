import QtQuick
import ui

// A wide button of the unlimited-mode slider, on the plan picture.
ThemedImage {
    id: button
    property alias label: caption
    property alias text: caption.text
    signal clicked()
    width: 880; height: 140
    name: "plan_regular"

    Text {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 60
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: 44; font.bold: true
        color: Theme.ink
    }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
