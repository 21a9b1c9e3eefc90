import QtQuick
import startup

// One row of the native-language list.
Item {
    id: row
    property LanguageController controller: ctl
    width: 960
    height: 150

    Image {
        id: bgImage
        anchors.fill: parent
        anchors.margins: 8
        sourceSize: Qt.size(width, height)
    }
    Image {
        id: flagImage
        x: 40
        width: 110
        height: 74
        anchors.verticalCenter: parent.verticalCenter
        sourceSize: Qt.size(width, height)
    }
    Text {
        id: nativeText
        x: 190
        y: 28
        font.pixelSize: 48
        font.bold: true
    }
    Text {
        id: enText
        x: 190
        y: 88
        font.pixelSize: 34
    }
    MouseArea {
        anchors.fill: parent
        onClicked: ctl.tapped()
    }
    LanguageController {
        id: ctl
        bg: bgImage
        flag: flagImage
        nativeVersion: nativeText
        enVersion: enText
    }
}
