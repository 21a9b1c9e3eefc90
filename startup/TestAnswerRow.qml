import QtQuick
import startup
import ui

// One row of the answer review. The answer lines are coloured here: the row's parts marked
// "right" or "wrong" take the theme's answer colours, every part shown as text.
Item {
    id: row
    required property TestAnswerController modelData
    width: 960
    height: column.height + 50

    function marked(parts) {
        return parts.map(part => {
            const text = part.text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            if (part.mark === "")
                return text
            const colour = part.mark === "right" ? Theme.answerRight : Theme.answerWrong
            return "<font color=\"" + colour + "\">" + text + "</font>"
        }).join("")
    }

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        radius: 28
        color: Theme.card
        opacity: 0.9
    }
    Column {
        id: column
        x: 40; y: 30
        width: parent.width - 80
        spacing: 8
        Row {
            spacing: 14
            width: parent.width
            Text { objectName: "id"; font.pixelSize: 40; font.bold: true; color: Theme.ink; text: row.modelData.idText }
            Text {
                objectName: "body"
                width: parent.width - 90
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: 40
                color: Theme.ink
                text: row.modelData.body
            }
        }
        Text {
            objectName: "userAnswer"
            width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.StyledText
            font.pixelSize: 36; color: Theme.ink
            text: row.marked(row.modelData.userAnswer)
        }
        Text {
            objectName: "correctAnswer"
            width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.StyledText
            font.pixelSize: 36; color: Theme.ink
            text: row.marked(row.modelData.correctAnswer)
        }
    }
}
