import QtQuick
import lesson

// The four word answers of modes 1 and 2.
Column {
    id: answerList
    objectName: "answerList"
    property QuestionModeController question
    spacing: 30
    Repeater {
        model: answerList.question ? answerList.question.answerList : []
        delegate: WordAnswerButton {
            required property var modelData
            required property int index
            objectName: "answer" + index
            answer: modelData
            onClicked: answerList.question.ChooseAnswer(index)
        }
    }
}
