import QtQuick
import ui
import Words.Platform

// A notice: a dimmed cover and a message that rises from the bottom edge. `notice` is its
// NoticeController; its slides run here. A tap anywhere calls `tapped`.
ScreenPanel {
    id: root
    property NoticeController notice
    controller: notice
    property string textKey: "NOTICE_OFFLINE"
    signal tapped()
    anchors.fill: parent

    Connections {
        target: root.notice
        function onMessageSlideIn() { slideOut.stop(); slideIn.restart() }
        function onMessageSlideOut() { slideIn.stop(); slideOut.restart() }
    }
    NumberAnimation {
        id: slideIn
        target: message; property: "y"; to: -200; duration: 300; easing.type: Easing.InOutSine
    }
    NumberAnimation {
        id: slideOut
        target: message; property: "y"; to: 0; duration: 300; easing.type: Easing.InOutSine
        onFinished: root.notice.SlideFinished()
    }

    Rectangle {
        id: membrane
        objectName: "membrane"
        anchors.fill: parent
        color: Theme.membrane
    }
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 0
        Item {
            id: message
            objectName: "message"
            width: parent.width
            height: 200
            Rectangle {
                id: bg
                objectName: "bg"
                anchors.fill: parent
                color: Theme.noticeBackground
            }
            Text {
                id: desc
                objectName: "desc"
                anchors.fill: parent
                anchors.margins: 30
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 42
                color: Theme.buttonText
                text: (Localization.language, Localization.text(root.textKey))
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
