import QtQuick
import startup

// The splash scene: prepares the shared state, then hands over to "Intro".
Item {
    id: root
    objectName: "Preload"
    anchors.fill: parent

    // The three objects that live across scene changes; the first instances stay.
    AudioManagerController {}
    NotificationSchedulerController {}
    AnalyticsController { isDebugBuild: false }

    PreloadScreen {}
}
