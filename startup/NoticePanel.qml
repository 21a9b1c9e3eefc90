import QtQuick
import Words.Platform

// A notice's look: a dimmed cover and a message that rises from the bottom edge.
// A tap anywhere calls `tapped`.
Item {
    id: root
    property alias membrane: membraneRect
    property alias message: messageItem
    property alias bg: messageBg
    property alias desc: descText
    property string textKey: "NOTICE_OFFLINE"
    signal tapped()
    anchors.fill: parent
    visible: false

    Rectangle {
        id: membraneRect
        anchors.fill: parent
        color: "#33000000"
    }
    Item {
        id: slot
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 0
        Item {
            id: messageItem
            width: parent.width
            height: 200
            y: 0
            Rectangle {
                id: messageBg
                anchors.fill: parent
                color: "#676767"
            }
            Text {
                id: descText
                anchors.fill: parent
                anchors.margins: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 42
                text: (Localization.language, Localization.text(root.textKey))
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
