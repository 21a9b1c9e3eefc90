import QtQuick
import startup

// One row of the answer review.
Item {
    id: row
    property TestAnswerController controller: ctl
    width: 960
    height: column.height + 50

    Rectangle {
        anchors.fill: parent
        anchors.topMargin: 10
        anchors.bottomMargin: 10
        radius: 28
        color: "#FFFFFF"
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
            Text { id: idText; font.pixelSize: 40; font.bold: true; color: "#475C98" }
            Text {
                id: bodyText
                width: parent.width - 90
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: 40
                color: "#475C98"
            }
        }
        Text { id: userText; width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.pixelSize: 36; color: "#475C98" }
        Text { id: correctText; width: parent.width; wrapMode: Text.WordWrap; textFormat: Text.StyledText; font.pixelSize: 36; color: "#475C98" }
    }
    TestAnswerController {
        id: ctl
        idLabel: idText
        body: bodyText
        userAnswer: userText
        correctAnswer: correctText
    }
}
