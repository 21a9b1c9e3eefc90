import QtQuick
import ui

// The hint button of a question.
Rectangle {
    id: button
    signal clicked()
    width: 110; height: 110; radius: 55
    color: Theme.card
    border.color: Theme.outline
    border.width: 4
    Text { anchors.centerIn: parent; text: "?"; font.pixelSize: 60; font.bold: true; color: Theme.timer }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
