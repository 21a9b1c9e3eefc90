import QtQuick
import lesson

// Mode 6: fill in the word.
WritingQuestion {
    objectName: "questionMode6"
}
