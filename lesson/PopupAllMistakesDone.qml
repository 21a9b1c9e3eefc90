import QtQuick
import lesson
import ui
import Words.Platform

// The popup with nothing left to fix.
LessonPopup {
    id: root
    objectName: "popupAllMistakesDone"
    readonly property PopupAllMistakesDoneController done: done
    popup: done
    openFrom: 0.8
    bgName: "popup_mistakes_lesson"
    box.width: 860
    box.height: 900
    onMembraneClicked: done.ClosePopup()

    PopupAllMistakesDoneController { id: done }

    Text {
        id: totalMistakes
        objectName: "totalMistakes"
        y: 260; x: 50; width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 58; font.bold: true
        color: Theme.mistakeTotal
        text: (Localization.language, Localization.text("MISTAKES_ALL_DONE_TITLE"))
    }
    Text {
        id: introDesc
        objectName: "introDesc"
        y: 400; x: 60; width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 42
        color: Theme.mistakeDesc
        text: (Localization.language, Localization.text("MISTAKES_ALL_DONE_DESC"))
    }
}
