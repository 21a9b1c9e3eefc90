import QtQuick
import lesson
import ui

// Writing modes 6 and 7: the translation and the picture of the word to write. The writing
// itself is not part of the screen; the bar's skip button moves on.
QuestionScreen {
    id: root

    Image {
        id: questionWordPic
        objectName: "questionWordPic"
        y: 60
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
        y: 680; width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
        font.pixelSize: 72; font.bold: true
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
}
