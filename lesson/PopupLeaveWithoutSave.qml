import QtQuick
import lesson
import ui
import Words.Platform

// The leave-lesson popup: leave goes back to the hub without the lesson's bookkeeping, stay
// fades it out and the learner goes on where they were. `bar` is the lesson's bar.
ScreenPanel {
    id: root
    objectName: "popupLeaveWithoutSave"
    property PopupLeaveWithoutSaveController popup: PopupLeaveWithoutSaveController {}
    property ProgressBarController bar
    controller: popup
    anchors.fill: parent
    opacity: 0

    Connections {
        target: root.popup
        function onFadeIn() { fadeOut.stop(); fadeIn.restart() }
        function onFadeOut() { fadeIn.stop(); fadeOut.restart() }
    }
    NumberAnimation { id: fadeIn; target: root; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCirc }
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
        width: 860; height: 560
        anchors.centerIn: parent

        Text {
            id: title
            objectName: "title"
            y: 60; width: parent.width - 100
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 56; font.bold: true
            color: Theme.popupTitle
            text: (Localization.language, Localization.text("LEAVE_LESSON_TITLE"))
        }
        Text {
            id: desc
            objectName: "desc"
            y: 180; width: parent.width - 120
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 40
            color: Theme.popupDesc
            text: (Localization.language, Localization.text("LEAVE_LESSON_DESC"))
        }
        TextButton {
            id: saveTxt
            objectName: "saveTxt"
            x: 40; y: 420; width: parent.width / 2 - 60
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 48; font.bold: true
            color: Theme.link
            text: (Localization.language, Localization.text("LEAVE_LESSON_LEAVE"))
            onClicked: root.bar.StopLesson()
        }
        TextButton {
            id: cancelTxt
            objectName: "cancelTxt"
            x: parent.width / 2 + 20; y: 420; width: parent.width / 2 - 60
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 48; font.bold: true
            color: Theme.link
            text: (Localization.language, Localization.text("LEAVE_LESSON_STAY"))
            onClicked: root.bar.ContinueLesson()
        }
    }
}
