import QtQuick
import ui

// A row of a list that takes taps: its background `bg` is a themed picture, the selected one
// while `selected` is set. The row's content goes inside.
Item {
    id: row
    property bool selected: false
    property string plainImage
    property string selectedImage
    property alias bg: bg
    signal clicked()
    width: 960
    height: 150

    ThemedImage {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        anchors.margins: 8
        name: row.selected ? row.selectedImage : row.plainImage
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.clicked()
    }
}
