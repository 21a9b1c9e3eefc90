import QtQuick
import lesson
import ui

// Mode 3: the word, played; does the learner know it?
QuestionScreen {
    id: root
    objectName: "questionMode3"

    SpeakerButton {
        id: soundEnabled
        objectName: "soundEnabled"
        y: 260
        anchors.horizontalCenter: parent.horizontalCenter
        onClicked: root.question.PlayWord(false, soundEnabled.asker)
    }
    Text {
        id: questionWordAlien
        objectName: "questionWordAlien"
        y: 480; width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 96; font.bold: true
        color: Theme.ink
        text: root.question ? root.question.questionWordAlien : ""
    }
    HintButton {
        id: hintBtn
        objectName: "hintBtn"
        x: parent.width - 150; y: 280
        visible: root.question && root.question.hintBtn
        onClicked: root.question.TapHintBtn()
    }
    YesNoPanel {
        y: 1200
        anchors.horizontalCenter: parent.horizontalCenter
        onYes: root.question.SetAsCorrectAnswer()
        onNo: root.question.SetAsWrongAnswer()
    }
}
