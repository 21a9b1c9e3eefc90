import QtQuick
import Words.Platform

// The progress popup's look: a dimmed cover and a box with a title, a line and a percentage.
// The owner passes its items to a popup controller.
Item {
    id: root
    property alias membrane: membraneRect
    property alias box: boxImage
    property alias title: titleText
    property alias desc: descText
    property alias number: numberText
    property string titleKey: "POPUP_LOADING_TITLE"
    property string descKey: "POPUP_LOADING_DESC"
    anchors.fill: parent
    visible: false
    opacity: 0

    Rectangle {
        id: membraneRect
        anchors.fill: parent
        color: "#33000000"
        MouseArea { anchors.fill: parent }
    }
    Image {
        id: boxImage
        width: 860
        height: 560
        anchors.centerIn: parent
        sourceSize: Qt.size(width, height)

        Text {
            id: titleText
            y: 70
            width: parent.width - 100
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 56
            font.bold: true
            text: (Localization.language, Localization.text(root.titleKey))
        }
        Text {
            id: descText
            y: 190
            width: parent.width - 120
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 40
            text: (Localization.language, Localization.text(root.descKey))
        }
        Text {
            id: numberText
            y: 350
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 110
            font.bold: true
            text: "0%"
        }
    }
}
