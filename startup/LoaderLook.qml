import QtQuick
import startup
import ui
import Words.Platform

// The loader look the splash, the registration panel and the daily loader share: the
// background `bg`, the picture `loader`, the icon and the two lines `line1` and `line2`.
Item {
    id: root
    property string line1Key
    property string line2Key
    property int iconSize: 300
    property bool showIcon: true
    property int line1Size: 80
    anchors.fill: parent

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: Theme.loaderBackground
    }
    ThemedImage {
        id: loader
        objectName: "loader"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        name: "loader"
    }
    ThemedImage {
        id: icon
        objectName: "icon"
        width: root.iconSize
        height: root.iconSize
        y: 1000 - root.iconSize
        anchors.horizontalCenter: parent.horizontalCenter
        name: "icon_loader"
        visible: root.showIcon
    }
    Text {
        id: line1
        objectName: "line1"
        y: 1030
        width: 980
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        // one line: a long title shrinks to the canvas
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 40
        font.pixelSize: root.line1Size
        font.bold: true
        color: Theme.accent
        text: (Localization.language, Localization.text(root.line1Key))
    }
    Text {
        id: line2
        objectName: "line2"
        y: 1160
        width: 880
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 44
        color: Theme.ink
        text: (Localization.language, Localization.text(root.line2Key))
    }
}
