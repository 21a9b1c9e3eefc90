import QtQuick
import lesson
import ui

// The countdown backdrop of the "Game" scene: shown in front right after a study job was
// recorded; its first showing loads the "Lesson" scene, which opens on the same background.
ScreenPanel {
    id: panel
    objectName: "fakeLessonCountdown"
    anchors.fill: parent
    controller: countdown

    // Screens that start a lesson call countdown.Show() (or bind it: fakeLessonCountdown.countdown).
    readonly property FakeLessonCoundownController countdown: countdown
    FakeLessonCoundownController { id: countdown }

    ThemedImage {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        name: countdown.bg
    }
    // Takes the taps while the lesson loads.
    MouseArea { anchors.fill: parent }
}
