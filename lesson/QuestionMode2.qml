import QtQuick
import lesson
import ui

// Mode 2: the word, played; pick the translation.
QuestionScreen {
    id: root
    objectName: "questionMode2"

    SpeakerButton {
        id: soundEnabled
        objectName: "soundEnabled"
        y: 120
        anchors.horizontalCenter: parent.horizontalCenter
        onClicked: root.question.PlayWord(false, soundEnabled.asker)
    }
    Text {
        id: questionWordAlien
        objectName: "questionWordAlien"
        y: 340; width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 84; font.bold: true
        color: Theme.ink
        text: root.question ? root.question.questionWordAlien : ""
    }
    HintButton {
        id: hintBtn
        objectName: "hintBtn"
        x: parent.width - 150; y: 140
        visible: root.question && root.question.hintBtn
        onClicked: root.question.TapHintBtn()
    }
    WordAnswerList {
        y: 700
        anchors.horizontalCenter: parent.horizontalCenter
        question: root.question
    }
}
