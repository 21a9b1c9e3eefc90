import QtQuick
import hub
import ui
import Words.Platform

// The progress test: the 3-2-1 countdown, the question area (`questionsWrap`) and the result.
// A sheet that cannot be built shows why, with a button back to the history.
ScreenPanel {
    id: testScreen
    objectName: "premiumTestScreen"
    anchors.fill: parent
    property ScreenController premiumTestHistory
    readonly property alias premiumTest: ctl
    controller: PremiumTestController {
        id: ctl
        objectName: "premiumTestCtl"
        premiumTestHistory: testScreen.premiumTestHistory
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    ScreenPanel {
        id: questionsWrap
        objectName: "questionsWrap"
        anchors.fill: parent
        controller: ctl.questionsWrap
    }
    Connections {
        target: ctl
        function onQuestionPreloaded(question) { questionTemplate.createObject(questionsWrap, { question: question }) }
    }
    Component { id: questionTemplate; ProgressTestQuestion {} }

    // The countdown: 3, 2, 1 drop in and fade, then the countdown slides away.
    ScreenPanel {
        id: countdown
        objectName: "premiumCountdown"
        width: parent.width
        height: parent.height
        controller: ctl.countdown
        Connections {
            target: ctl.countdown
            function onStartAnimation() {
                countdown.x = 0
                for (const digit of [number1, number2, number3]) {
                    digit.y = countdown.height
                    digit.opacity = 1
                    digit.visible = true
                }
                drop.restart()
            }
            function onSlideOut() {
                drop.stop()
                number3.visible = false
                away.restart()
            }
        }
        SequentialAnimation {
            id: drop
            NumberAnimation { target: number1; property: "y"; to: 0; duration: 1500; easing.type: Easing.OutBounce }
            NumberAnimation { target: number1; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InQuart }
            PropertyAction { target: number1; property: "visible"; value: false }
            NumberAnimation { target: number2; property: "y"; to: 0; duration: 1500; easing.type: Easing.OutBounce }
            NumberAnimation { target: number2; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InQuart }
            PropertyAction { target: number2; property: "visible"; value: false }
            NumberAnimation { target: number3; property: "y"; to: 0; duration: 1500; easing.type: Easing.OutBounce }
            NumberAnimation { target: number3; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InQuart }
            ScriptAction { script: ctl.countdown.CountdownFinished() }
        }
        // The countdown hides at once; a copy of its look slides away over the first question.
        NumberAnimation {
            id: away
            target: countdownLook; property: "x"; from: 0; to: -1600; duration: 500; easing.type: Easing.InOutCubic
        }
        ThemedImage {
            objectName: "bg"
            anchors.fill: parent
            name: "bg_countdown"
        }
        ThemedImage { id: number1; objectName: "number1"; x: 340; width: 400; height: countdown.height; fillMode: Image.PreserveAspectFit; name: "number3" }
        ThemedImage { id: number2; objectName: "number2"; x: 340; width: 400; height: countdown.height; fillMode: Image.PreserveAspectFit; name: "number2" }
        ThemedImage { id: number3; objectName: "number3"; x: 340; width: 400; height: countdown.height; fillMode: Image.PreserveAspectFit; name: "number1" }
    }
    ThemedImage {
        id: countdownLook
        x: -1600
        width: parent.width
        height: parent.height
        visible: away.running
        name: "bg_countdown"
    }

    ProgressTestResult {
        id: premiumTestResult
        premiumTest: ctl
    }

    // Why no test can be taken.
    Rectangle {
        id: message
        objectName: "premiumTestMessage"
        anchors.fill: parent
        visible: ctl.message !== ""
        color: Theme.background
        ThemedImage {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 420; width: 360; height: 360
            imageName: "Images/u_award1_bw"
        }
        Text {
            objectName: "messageText"
            x: 100; y: 840
            width: parent.width - 200
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 50
            color: Theme.ink
            text: ctl.message ? (Localization.language, Localization.text(ctl.message)) : ""
        }
        ImageButton {
            objectName: "messageCloseBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1300; width: 700; height: 160
            name: "btn_test"
            text: (Localization.language, Localization.text("PTEST_BACK"))
            onClicked: ctl.CloseMessage()
        }
    }
}
