import QtQuick
import lesson
import ui

// Mode 4: the translation and the picture; does the learner know the word?
QuestionScreen {
    id: root
    objectName: "questionMode4"

    Image {
        id: questionWordPic
        objectName: "questionWordPic"
        y: 80
        anchors.horizontalCenter: parent.horizontalCenter
        width: 700; height: 560
        sourceSize.width: Math.ceil(700 * Theme.pictureScale)
        sourceSize.height: Math.ceil(560 * Theme.pictureScale)
        fillMode: Image.PreserveAspectFit
        source: root.question ? root.question.questionWordPic : ""
    }
    Text {
        id: questionWordNative
        objectName: "questionWordNative"
        y: 700; width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        font.pixelSize: 72; font.bold: true
        color: Theme.ink
        text: root.question ? root.question.questionWordNative : ""
    }
    YesNoPanel {
        y: 1200
        anchors.horizontalCenter: parent.horizontalCenter
        onYes: root.question.SetAsCorrectAnswer()
        onNo: root.question.SetAsWrongAnswer()
    }
}
