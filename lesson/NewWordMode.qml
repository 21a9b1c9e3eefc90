import QtQuick
import lesson

// The new-word screen: the word card with its remember button.
QuestionScreen {
    objectName: "newWordMode"
}
