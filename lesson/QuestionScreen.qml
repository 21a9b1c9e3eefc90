import QtQuick
import lesson
import ui

// What every question shares: its controller, the pause after an answer, and the answer card
// that opens from below over the question.
//
// A question built ahead, and its card until it opens, stay in the scene while hidden:
// transparent and taking no input, so that their pictures are decoded and their texts laid out
// before they show.
ScreenPanel {
    id: wrap
    objectName: "wrap"
    property QuestionModeController question
    default property alias content: questionWrap.data
    controller: question
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1590
    visible: true
    opacity: question && question.shown ? 1 : 0
    enabled: question ? question.shown : false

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
        y: cardShown ? 0 : height
        readonly property bool cardShown: wrap.question ? wrap.question.card.shown : false
        Behavior on y {
            enabled: wrap.question && wrap.question.mode !== 0
            NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
        }
        WordCard {
            card: wrap.question ? wrap.question.card : null
            visible: true
            opacity: answerWrap.cardShown ? 1 : 0
            enabled: answerWrap.cardShown
        }
    }
}
