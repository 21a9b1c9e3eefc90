import QtQuick
import ui
import Words.Platform

// A progress popup: a dimmed cover and a box with a title, a line and the controller's
// percentage. `popup` is its ProgressPopupController; its fades run here.
ScreenPanel {
    id: root
    property ProgressPopupController popup
    controller: popup
    property string titleKey: "POPUP_LOADING_TITLE"
    property string descKey: "POPUP_LOADING_DESC"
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
        MouseArea { anchors.fill: parent }
    }
    ThemedImage {
        id: bg
        objectName: "bg"
        name: "bg_popup"
        width: 860
        height: 560
        anchors.centerIn: parent

        Text {
            id: title
            objectName: "title"
            y: 70
            width: parent.width - 100
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 56
            font.bold: true
            color: Theme.popupTitle
            text: (Localization.language, Localization.text(root.titleKey))
        }
        Text {
            id: desc
            objectName: "desc"
            y: 190
            width: parent.width - 120
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 40
            color: Theme.popupDesc
            text: (Localization.language, Localization.text(root.descKey))
        }
        Text {
            id: number
            objectName: "number"
            y: 350
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 110
            font.bold: true
            color: Theme.popupNumber
            text: root.popup ? root.popup.progressAmount : ""
        }
    }
}
