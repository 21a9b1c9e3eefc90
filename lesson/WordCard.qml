import QtQuick
import lesson
import ui
import Words.Platform

// The word card: the whole word with its picture and sentences; as an answer card it opens
// from below with the result and a cheer-up line.
ScreenPanel {
    id: wrap
    objectName: "wordCard"
    property NewWordModeController card
    controller: card
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1590

    readonly property bool answered: card && card.result !== ""
    readonly property color resultColor: card && card.result === "correct" ? Theme.rightText : Theme.wrongText

    Rectangle {
        id: bg
        anchors.fill: parent
        anchors.margins: 40
        radius: 50
        color: Theme.card
        border.color: Theme.outline
        border.width: 4

        Column {
            id: header
            visible: wrap.answered
            x: 60; y: 40; width: parent.width - 120
            spacing: 6
            Text {
                id: correctCheerup
                objectName: wrap.card && wrap.card.result === "correct" ? "correctCheerup" : "wrongCheerup"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 52; font.bold: true
                color: wrap.resultColor
                text: wrap.card && wrap.card.cheerup ? (Localization.language, Localization.text(wrap.card.cheerup)) : ""
            }
        }
        Image {
            id: wordPic
            objectName: "wordPic"
            y: wrap.answered ? 150 : 60
            anchors.horizontalCenter: parent.horizontalCenter
            width: 560; height: 420
            sourceSize: Qt.size(560, 420)
            fillMode: Image.PreserveAspectFit
            source: wrap.card ? wrap.card.wordPic : ""
        }
        Column {
            anchors.top: wordPic.bottom
            anchors.topMargin: 30
            x: 60; width: parent.width - 120
            spacing: 14
            Row {
                spacing: 24
                Text {
                    id: wordAlien
                    objectName: "wordAlien"
                    textFormat: Text.PlainText
                    font.pixelSize: 80; font.bold: true
                    color: Theme.ink
                    text: wrap.card ? wrap.card.wordAlien : ""
                }
                Rectangle {
                    id: soundEnabled
                    objectName: "soundEnabled"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 90; height: 90; radius: 45
                    color: Theme.title
                    Text { anchors.centerIn: parent; text: "\u25B6"; font.pixelSize: 40; color: Theme.buttonText }
                    MouseArea { anchors.fill: parent; onClicked: wrap.card.PlayAudio(0, false) }
                }
            }
            Text {
                id: transcriptionGB
                objectName: "transcriptionGB"
                textFormat: Text.PlainText
                visible: text !== ""
                font.pixelSize: 40
                color: Theme.muted
                text: wrap.card && wrap.card.transcriptionGB ? "/" + wrap.card.transcriptionGB + "/" : ""
            }
            Text {
                id: wordNative
                objectName: "wordNative"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 54
                color: Theme.accent
                text: wrap.card ? wrap.card.wordNative : ""
            }
            Rectangle { width: parent.width; height: 3; color: Theme.delimiter }
            Text {
                id: sentence1Alien
                objectName: "sentence1Alien"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 42
                color: Theme.ink
                text: wrap.card ? wrap.card.sentence1Alien : ""
            }
            Text {
                id: sentence1Native
                objectName: "sentence1Native"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 36
                color: Theme.muted
                text: wrap.card ? wrap.card.sentence1Native : ""
            }
        }
        ImageButton {
            id: nextQuestionBtn
            objectName: "nextQuestionBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            width: 700; height: 160
            enabled: wrap.card ? wrap.card.isNextBtnEnabled : false
            text: wrap.card ? (Localization.language, Localization.text(wrap.card.nextQuestionBtnTxt)) : ""
            label.objectName: "nextQuestionBtnTxt"
            onClicked: wrap.card.NextQuestion()
        }
    }
}
