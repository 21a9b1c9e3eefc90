import QtQuick
import startup
import ui
import Words.Platform

// "prefabs/TestQuestion": one placement question screen. Made by the test screen for each
// preloaded question (`question`); it destroys itself when the question is removed.
ScreenPanel {
    id: screen
    property TestQuestionController question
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
        function onNextFadeIn() { nextFade.restart() }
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
    NumberAnimation {
        id: nextFade
        target: nextQuestionBtn; property: "opacity"; to: 1; duration: 1000; easing.type: Easing.InQuint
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
            text: screen.question ? screen.question.totalQuestions : ""
        }
        Text {
            id: timerTxt
            objectName: "timerTxt"
            x: 900; y: 110
            font.pixelSize: 46
            font.bold: true
            color: Theme.timer
            text: screen.question ? screen.question.secondsLeft : ""
        }
        ThemedImage {
            objectName: "questionBg"
            x: 60; y: 250; width: 960; height: 520
            name: "bg_question_no_image_test"
            Text {
                id: sentence
                objectName: "sentence"
                anchors.fill: parent
                anchors.margins: 60
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: 58
                color: Theme.ink
                text: screen.question ? screen.question.sentence : ""
            }
        }
        Text {
            x: 60; y: 810
            width: 960
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 40
            color: Theme.muted
            text: (Localization.language, Localization.text("TEST_CHOOSE_TRANSLATION"))
        }
        Column {
            id: answerList
            objectName: "answerList"
            x: 90; y: 890
            spacing: 26
            Repeater {
                model: screen.question ? screen.question.answerList : []
                delegate: ThemedImage {
                    id: answer
                    required property BtnTestAnswer modelData
                    required property int index
                    objectName: "answer" + (index + 1)
                    width: 900; height: 150
                    name: modelData.marked ? "testanswer_marked" : "wordanswer"
                    Text {
                        x: 50
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 100
                        elide: Text.ElideRight
                        font.pixelSize: 48
                        color: Theme.ink
                        text: answer.modelData.idText + "  " + answer.modelData.wordText
                    }
                    MouseArea { anchors.fill: parent; onClicked: answer.modelData.MarkAnswer() }
                }
            }
        }
        ImageButton {
            id: nextQuestionBtn
            objectName: "nextQuestionBtn"
            width: 700; height: 150
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1620
            name: "btn_test_next"
            visible: screen.question ? screen.question.nextShown : false
            opacity: 0
            text: (Localization.language, Localization.text("TEST_NEXT"))
            onClicked: screen.question.NextClicked()
        }
        TextButton {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1810
            font.pixelSize: 38
            text: (Localization.language, Localization.text("TEST_LEAVE"))
            onClicked: screen.question.RejectTest()
        }
    }

    FrameAnimation {
        running: screen.visible
        onTriggered: screen.question.Tick(frameTime)
    }
}
