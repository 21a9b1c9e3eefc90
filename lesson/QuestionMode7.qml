import QtQuick
import lesson

// Mode 7: build the word.
WritingQuestion {
    objectName: "questionMode7"
}
