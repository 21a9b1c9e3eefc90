import QtQuick
import lesson
import ui

// Mode 5: the word, played; pick its picture.
QuestionScreen {
    id: root
    objectName: "questionMode5"

    Row {
        y: 40
        spacing: 40
        anchors.horizontalCenter: parent.horizontalCenter
        SpeakerButton {
            id: soundEnabled
            objectName: "soundEnabled"
            onClicked: root.question.PlayWord(false, soundEnabled.asker)
        }
        Text {
            id: wordAlien
            objectName: "wordAlien"
            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.pixelSize: 84; font.bold: true
            color: Theme.ink
            text: root.question ? root.question.questionWordAlien : ""
        }
    }
    HintButton {
        id: hintBtn
        objectName: "hintBtn"
        x: parent.width - 150; y: 60
        visible: root.question && root.question.hintBtn
        onClicked: root.question.TapHintBtn()
    }
    Grid {
        id: answerList
        objectName: "answerList"
        y: 300
        columns: 2
        spacing: 40
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: root.question ? root.question.answerList : []
            delegate: PicAnswerTile {
                required property var modelData
                required property int index
                objectName: "answer" + index
                answer: modelData
                onClicked: root.question.ChooseAnswer(index)
            }
        }
    }
}
