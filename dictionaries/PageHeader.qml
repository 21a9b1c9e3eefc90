import QtQuick
import ui
import Words.Platform

// The top band of a dictionary page: the white band `subBg` with its line `subLine`, the back
// button `btnReturn` and the page title `pageTitle`.
Item {
    id: header
    property string title
    property color titleColor: Theme.dicPageTitle
    property alias subBg: subBg
    signal back()
    width: parent ? parent.width : 1080
    height: 200

    Rectangle {
        id: subBg
        objectName: "subBg"
        anchors.fill: parent
        color: Theme.card
    }
    Rectangle {
        id: subLine
        objectName: "subLine"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 6
        color: Theme.dicSubLine
    }
    ThemedImage {
        id: btnReturn
        objectName: "btnReturn"
        name: "icon_return"
        x: 30
        width: 110
        height: 110
        anchors.verticalCenter: parent.verticalCenter
        MouseArea {
            anchors.fill: parent
            anchors.margins: -20
            onClicked: header.back()
        }
    }
    Text {
        id: pageTitle
        objectName: "pageTitle"
        x: 170
        width: parent.width - 340
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 54
        font.bold: true
        color: header.titleColor
        text: header.title
    }
}
