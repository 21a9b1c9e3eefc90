import QtQuick
import ui

// The round sound button that plays the question's word.
Rectangle {
    id: button
    signal clicked()
    width: 150; height: 150; radius: 75
    color: Theme.title
    Text { anchors.centerIn: parent; anchors.horizontalCenterOffset: 6; text: "\u25B6"; font.pixelSize: 64; color: Theme.buttonText }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
