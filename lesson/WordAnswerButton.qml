import QtQuick
import ui

// A word answer: its position label and the word, in the plain, right or wrong look.
ThemedImage {
    id: button
    property var answer
    signal clicked()
    width: 900; height: 150
    name: answer.look === "right" ? "wordanswer_correct" : answer.look === "wrong" ? "wordanswer_wrong" : "wordanswer"
    scale: answer.removed ? 0 : 1
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.InBack } }
    readonly property color lookColor: answer.look === "right" ? Theme.rightText
                                       : answer.look === "wrong" ? Theme.wrongText : Theme.answerLabel

    Text {
        id: label
        objectName: "id"
        x: 50; anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 44; font.bold: true
        color: button.lookColor
        text: button.answer.label
    }
    Text {
        id: word
        objectName: "word"
        anchors.left: label.right; anchors.leftMargin: 30
        anchors.right: parent.right; anchors.rightMargin: 40
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 50
        color: button.answer.look === "" ? Theme.ink : button.lookColor
        text: button.answer.word
    }
    MouseArea { anchors.fill: parent; enabled: !button.answer.removed; onClicked: button.clicked() }
}
