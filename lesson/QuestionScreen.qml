import QtQuick
import lesson
import ui

// What every question shares: its controller, the pause after an answer, and the answer card
// that opens from below over the question.
ScreenPanel {
    id: wrap
    objectName: "wrap"
    property QuestionModeController question
    default property alias content: questionWrap.data
    controller: question
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1590

    Item { id: questionWrap; objectName: "questionWrap"; anchors.fill: parent }

    Timer {
        id: pause
        interval: 600
        onTriggered: wrap.question.ShowAnswer()
    }
    Connections {
        target: wrap.question
        function onAnswered(type) {
            if (type === "skip")
                wrap.question.ShowAnswer()
            else
                pause.restart()
        }
    }

    Item {
        id: answerWrap
        objectName: "answerWrap"
        width: parent.width
        height: parent.height
        y: wrap.question && wrap.question.card.shown ? 0 : height
        visible: y < height
        Behavior on y {
            enabled: wrap.question && wrap.question.mode !== 0
            NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
        }
        WordCard { card: wrap.question ? wrap.question.card : null }
    }
}
