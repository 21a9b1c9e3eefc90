import QtQuick
import lesson
import ui

// The 3-2-1 countdown over the "Lesson" scene: the digits drop one after the other while the
// lesson is prepared, then the panel slides out to the left and is removed (`gone`).
ScreenPanel {
    id: panel
    objectName: "lessonCountdown"
    property LessonController lessonController
    signal gone()
    controller: countdown

    LessonCountdownController {
        id: countdown
        shown: true
        lessonController: panel.lessonController
    }
    // Once the whole scene is complete: the first question's slide-in listens by then.
    Component.onCompleted: Qt.callLater(countdown.Start)

    ThemedImage {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        name: "bg_countdown"
    }
    // Takes the taps while the countdown runs.
    MouseArea { anchors.fill: parent }

    component Digit: ThemedImage {
        width: 420; height: 520
        x: (panel.width - width) / 2
        y: -height
    }
    // number1 shows 3 and drops first, number3 shows 1 and drops last.
    Digit { id: number1; objectName: "number1"; name: "number3" }
    Digit { id: number2; objectName: "number2"; name: "number2" }
    Digit { id: number3; objectName: "number3"; name: "number1" }

    readonly property real restY: (height - number1.height) / 2
    component Drop: SequentialAnimation {
        id: drop
        property Item digit
        PropertyAction { target: drop.digit; property: "visible"; value: true }
        NumberAnimation { target: drop.digit; property: "y"; to: panel.restY; duration: 1500; easing.type: Easing.OutBounce }
        NumberAnimation { target: drop.digit; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InQuart }
        PropertyAction { target: drop.digit; property: "visible"; value: false }
    }
    SequentialAnimation {
        id: drops
        ScriptAction {
            script: {
                for (const d of [number1, number2, number3]) {
                    d.y = -d.height
                    d.opacity = 1
                }
            }
        }
        PauseAnimation { duration: 10 }
        Drop { digit: number1 }
        Drop { digit: number2 }
        Drop { digit: number3 }
        ScriptAction { script: countdown.CountdownFinished() }
    }
    NumberAnimation {
        id: slide
        target: panel
        property: "x"
        to: -1600
        duration: 500
        easing.type: Easing.InOutCubic
        onFinished: panel.gone()
    }
    Connections {
        target: countdown
        function onDropDigits() { drops.start() }
        function onSlideOut() {
            number3.visible = false
            slide.start()
        }
    }
}
