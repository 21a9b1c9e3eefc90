import QtQuick
import startup
import ui

// One row of the answer review.
Item {
    id: row
    required property TestAnswerController modelData
    width: 960
    height: column.height + 50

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
            text: row.modelData.userAnswer
        }
        Text {
            objectName: "correctAnswer"
            width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.StyledText
            font.pixelSize: 36; color: Theme.ink
            text: row.modelData.correctAnswer
        }
    }
}
