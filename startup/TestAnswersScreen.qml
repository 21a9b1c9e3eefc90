import QtQuick
import startup
import ui
import Words.Platform

// The answer review: the number of mistakes and every question with both answers.
ScreenPanel {
    id: root
    objectName: "testAnswers"
    property alias testController: ctl.testController
    anchors.fill: parent
    controller: TestAnswersController { id: ctl }

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: Theme.background
    }
    ThemedImage {
        id: cancelBtn
        objectName: "answersClose"
        x: 60; y: 90; width: 90; height: 90
        name: "icon_close"
        MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: ctl.testController.CloseTestAnswers() }
    }
    Text {
        y: 100
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 56
        font.bold: true
        color: Theme.title
        text: (Localization.language, Localization.text("TEST_ANSWERS_TITLE"))
    }
    ThemedImage {
        id: questionWordPic
        objectName: "questionWordPic"
        x: 60; y: 220; width: 960; height: 150
        name: "bg_question_no_image_test"
        Text {
            id: mistakesAmountTxt
            objectName: "mistakesAmountTxt"
            anchors.centerIn: parent
            font.pixelSize: 46
            font.bold: true
            color: Theme.ink
            text: ctl.mistakesAmountTxt
        }
    }
    Rectangle {
        id: sliderBg
        objectName: "sliderBg"
        x: 40; y: 400; width: 1000; height: 1480
        radius: 30
        color: Qt.rgba(Theme.card.r, Theme.card.g, Theme.card.b, 0.7)
        Flickable {
            anchors.fill: parent
            anchors.margins: 20
            clip: true
            contentHeight: answerList.height
            Column {
                id: answerList
                objectName: "answerList"
                width: 960
                Repeater {
                    model: ctl.rows
                    delegate: TestAnswerRow {}
                }
            }
        }
    }
}
