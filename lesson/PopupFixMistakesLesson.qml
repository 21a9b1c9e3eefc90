import QtQuick
import lesson
import ui
import Words.Platform

// The popup that offers the fix-mistakes lesson. The scene binds `fakeLessonCountdown` (the
// countdown backdrop) and `popupAllMistakesDone`.
LessonPopup {
    id: root
    objectName: "popupFixMistakesLesson"
    property FakeLessonCoundownController fakeLessonCountdown
    property PopupAllMistakesDoneController popupAllMistakesDone
    readonly property PopupFixMistakesLessonController fix: fix
    popup: fix
    openFrom: 0.8
    bgName: "popup_mistakes_lesson"
    box.width: 860
    box.height: 900
    onMembraneClicked: fix.ClosePopup()

    PopupFixMistakesLessonController {
        id: fix
        fakeLessonCountdown: root.fakeLessonCountdown
        popupAllMistakesDoneController: root.popupAllMistakesDone
    }

    Text {
        id: totalMistakes
        objectName: "totalMistakes"
        y: 260; x: 50; width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 58; font.bold: true
        color: Theme.mistakeTotal
        text: (Localization.language, Localization.text("MISTAKES_TOTAL", { amount: fix.totalMistakes }))
    }
    Text {
        id: introDesc
        objectName: "introDesc"
        y: 400; x: 60; width: parent.width - 120
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 42
        color: Theme.mistakeDesc
        text: (Localization.language, Localization.text("MISTAKES_LESSON_DESC"))
    }
    ImageButton {
        id: startLesson_btn
        objectName: "startLesson_btn"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 220
        width: 600; height: 150
        name: "btn_start_mistakes_lesson"
        text: (Localization.language, Localization.text("HOME_START"))
        label.objectName: "startLesson_txt"
        label.color: Theme.startLessonText
        onClicked: fix.StartLesson()
    }
}
