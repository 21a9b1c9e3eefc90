import QtQuick
import ui
import Words.Platform

// A confirmation popup of the dictionary pages (delete, leave without saving): a dim membrane
// `membrane` and the box `bg` with `title`, `desc` and two text buttons `deleteTxt` (the
// action) and `cancelTxt`. Fades in over 0.35 s when shown and out before it is hidden.
ScreenPanel {
    id: root
    property PopupController popup
    controller: popup
    property string titleKey
    property string descKey
    property string actionKey
    property string cancelKey: "POPUP_RELOAD_CANCEL"
    signal action()
    signal cancel()
    // A tap on the membrane.
    signal dismissed()
    anchors.fill: parent
    opacity: 0

    Connections {
        target: root.popup
        function onFadeIn() { fadeOut.stop(); fadeIn.restart() }
        function onFadeOut() { fadeIn.stop(); fadeOut.restart() }
    }
    NumberAnimation {
        id: fadeIn
        target: root; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCirc
    }
    NumberAnimation {
        id: fadeOut
        target: root; property: "opacity"; to: 0; duration: 350; easing.type: Easing.OutCirc
        onFinished: root.popup.FadeOutFinished()
    }

    Rectangle {
        id: membrane
        objectName: "membrane"
        anchors.fill: parent
        color: Theme.membrane
        MouseArea { anchors.fill: parent; onClicked: root.dismissed() }
    }
    ThemedImage {
        id: bg
        objectName: "bg"
        name: "bg_popup"
        width: 860
        height: 560
        anchors.centerIn: parent
        MouseArea { anchors.fill: parent }

        Text {
            id: title
            objectName: "title"
            y: 70
            width: parent.width - 100
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 54
            font.bold: true
            color: Theme.popupTitle
            text: (Localization.language, Localization.text(root.titleKey))
        }
        Text {
            id: desc
            objectName: "desc"
            y: 210
            width: parent.width - 120
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 40
            color: Theme.popupDesc
            text: (Localization.language, Localization.text(root.descKey))
        }
        TextButton {
            id: cancelTxt
            objectName: "cancelTxt"
            x: 110
            y: 420
            font.pixelSize: 46
            font.bold: true
            color: Theme.link
            text: (Localization.language, Localization.text(root.cancelKey))
            onClicked: root.cancel()
        }
        TextButton {
            id: deleteTxt
            objectName: "deleteTxt"
            anchors.right: parent.right
            anchors.rightMargin: 110
            y: 420
            font.pixelSize: 46
            font.bold: true
            color: Theme.link
            text: (Localization.language, Localization.text(root.actionKey))
            onClicked: root.action()
        }
    }
}
