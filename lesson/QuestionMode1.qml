import QtQuick
import lesson
import ui

// Mode 1: the translation and the picture; pick the word.
QuestionScreen {
    id: root
    objectName: "questionMode1"

    Image {
        id: questoinWordPic
        objectName: "questoinWordPic"
        y: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: 620; height: 460
        sourceSize.width: Math.ceil(620 * Theme.pictureScale)
        sourceSize.height: Math.ceil(460 * Theme.pictureScale)
        fillMode: Image.PreserveAspectFit
        source: root.question ? root.question.questionWordPic : ""
    }
    Text {
        id: questionWordNative
        objectName: "questionWordNative"
        y: 520; width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        font.pixelSize: 64; font.bold: true
        color: Theme.ink
        text: root.question ? root.question.questionWordNative : ""
    }
    HintButton {
        id: hintBtn
        objectName: "hintBtn"
        x: parent.width - 150; y: 40
        visible: root.question && root.question.hintBtn
        onClicked: root.question.TapHintBtn()
    }
    WordAnswerList {
        y: 700
        anchors.horizontalCenter: parent.horizontalCenter
        question: root.question
    }
}
