import QtQuick
import ui
import Words.Platform

// A popup of the exercise list: a dimmed cover and a box with a title, a line and a close button.
// `popup` is its PopupController; its fades run here.
ScreenPanel {
    id: root
    property PopupController popup
    property string titleKey
    property string text
    signal closeClicked()
    controller: popup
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
        objectName: "membrane"
        anchors.fill: parent
        color: Theme.membrane
        MouseArea { anchors.fill: parent }
    }
    ThemedImage {
        objectName: "bg"
        name: "bg_popup"
        width: 860
        height: 600
        anchors.centerIn: parent

        Text {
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
            objectName: "popupText"
            y: 190
            width: parent.width - 120
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 40
            color: Theme.popupDesc
            text: root.text
        }
        ImageButton {
            objectName: "closePopup"
            width: 500; height: 130
            y: parent.height - height - 60
            anchors.horizontalCenter: parent.horizontalCenter
            name: "btn_round"
            text: (Localization.language, Localization.text("POPUP_OK"))
            onClicked: root.closeClicked()
        }
    }
}
