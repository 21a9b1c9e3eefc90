import QtQuick
import ui

// A square button of the five-heart slider: its picture fills it, its texts sit in its lower
// part. Not usable, it takes no taps (its texts are dimmed by the slider).
ThemedImage {
    id: tile
    signal clicked()
    property bool usable: true
    width: 450; height: 390

    MouseArea {
        anchors.fill: parent
        enabled: tile.usable
        onClicked: tile.clicked()
    }
}
