import QtQuick
import app
import lesson
import ui
import Words.Platform

// The "Lesson" scene: the words of the recorded study job, each with its picture, its
// transcription and its translation.
Item {
    id: root
    objectName: "Lesson"
    anchors.fill: parent

    readonly property color ink: Theme.ink
    readonly property color accent: Theme.accent
    readonly property color card: Theme.card

    CameraController { Component.onCompleted: SwitchDesign() }
    LessonPreviewController { id: lessonWords; Component.onCompleted: Prepare() }

    Text {
        id: title
        x: 80
        y: 90
        width: parent.width - 160
        font.pixelSize: 72
        font.bold: true
        color: root.accent
        text: (Localization.language, Localization.text("LESSON_TITLE"))
    }

    ListView {
        id: list
        objectName: "lessonWords"
        anchors.top: title.bottom
        anchors.topMargin: 50
        anchors.bottom: back.top
        anchors.bottomMargin: 40
        x: 60
        width: parent.width - 120
        clip: true
        spacing: 28
        model: lessonWords.words
        delegate: Rectangle {
            width: ListView.view.width
            height: 260
            radius: 36
            color: root.card
            Image {
                id: picture
                x: 30
                anchors.verticalCenter: parent.verticalCenter
                width: 200
                height: 200
                sourceSize: Qt.size(200, 200)
                fillMode: Image.PreserveAspectFit
                source: modelData.picture
            }
            Column {
                anchors.left: picture.right
                anchors.leftMargin: 40
                anchors.right: parent.right
                anchors.rightMargin: 30
                anchors.verticalCenter: parent.verticalCenter
                spacing: 8
                Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 60; font.bold: true; color: root.ink; text: modelData.alien }
                Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 40; color: Theme.muted; text: "/" + modelData.scr + "/" }
                Text { width: parent.width; elide: Text.ElideRight; font.pixelSize: 46; color: root.accent; text: modelData.native }
            }
        }
    }

    Rectangle {
        id: back
        objectName: "lessonBack"
        width: 640
        height: 150
        radius: 75
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 90
        color: Theme.night ? Theme.accent : Theme.link
        Text {
            anchors.centerIn: parent
            font.pixelSize: 52
            font.bold: true
            color: Theme.buttonText
            text: (Localization.language, Localization.text("LESSON_BACK"))
        }
        MouseArea { anchors.fill: parent; onClicked: lessonWords.BackToGame() }
    }
}
