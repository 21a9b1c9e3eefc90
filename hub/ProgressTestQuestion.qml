import QtQuick
import hub
import ui
import Words.Platform

// One progress-test question screen: the example with the word in bold, four pictures, the
// timer, Next and leave. Made by the test screen for each preloaded question; it destroys
// itself when the question is removed.
ScreenPanel {
    id: screen
    property PremiumTestQuestionController question
    width: 1080
    height: 1920
    controller: question

    Connections {
        target: screen.question
        function onSlideIn() {
            slideOut.stop()
            wrap.x = wrap.width
            slideIn.restart()
        }
        function onSlideOut() { slideIn.stop(); slideOut.restart() }
        function onRemoved() { screen.destroy() }
    }
    NumberAnimation {
        id: slideIn
        target: wrap; property: "x"; to: 0; duration: 500; easing.type: Easing.InOutCubic
        onFinished: screen.question.AnimationInFinished()
    }
    NumberAnimation {
        id: slideOut
        target: wrap; property: "x"; to: -1600; duration: 500; easing.type: Easing.InOutCubic
        onFinished: screen.question.AnimationOutFinished()
    }

    Item {
        id: wrap
        objectName: "wrap"
        width: parent.width
        height: parent.height

        ThemedImage {
            id: rejectTestBtn
            objectName: "rejectTestBtn"
            x: 60; y: 90; width: 90; height: 90
            name: "icon_close"
            MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: screen.question.RejectTest() }
        }
        Text {
            id: totalQuestions
            objectName: "totalQuestions"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            font.pixelSize: 46
            font.bold: true
            color: Theme.muted
            text: (Localization.language, Localization.text("TEST_QUESTION_COUNTER",
                   { question_id: screen.question.questionId, total_questions: screen.question.totalQuestions }))
        }
        Row {
            x: 850; y: 104
            spacing: 14
            ThemedImage {
                id: timerIcon
                objectName: "timerIcon"
                width: 60; height: 60
                name: "test_timer"
            }
            Text {
                id: timerTxt
                objectName: "timerTxt"
                font.pixelSize: 46
                font.bold: true
                color: Theme.timer
                text: screen.question ? screen.question.secondsLeft : ""
            }
        }
        ThemedImage {
            objectName: "questionBg"
            x: 60; y: 240; width: 960; height: 440
            name: "bg_question_no_image_test"
            opacity: Theme.night ? 0.7 : 1
        }
        Text {
            id: sentence
            objectName: "sentence"
            x: 120; y: 280; width: 840; height: 360
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            font.pixelSize: 56
            color: Theme.ink
            text: screen.question ? screen.question.sentence : ""
        }
        Text {
            x: 60; y: 710
            width: 960
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 40
            color: Theme.muted
            text: (Localization.language, Localization.text("PTEST_CHOOSE_PICTURE"))
        }
        Grid {
            id: answerList
            objectName: "answerList"
            x: 70; y: 790
            columns: 2
            spacing: 40
            Repeater {
                model: screen.question ? screen.question.answerList : []
                delegate: ProgressTestTile {
                    required property PremiumTestAnswer modelData
                    required property int index
                    objectName: "answer" + (index + 1)
                    answer: modelData
                }
            }
        }
        ImageButton {
            id: nextQuestionBtn
            objectName: "nextQuestionBtn"
            width: 700; height: 150
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1760
            name: "btn_test_next"
            enabled: screen.question ? screen.question.nextQuestionBtnClickable : false
            text: (Localization.language, Localization.text("TEST_NEXT"))
            onClicked: screen.question.NextClicked()
        }
    }

    FrameAnimation {
        running: screen.visible
        onTriggered: screen.question.Tick(frameTime)
    }
}
