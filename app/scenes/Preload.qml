import QtQuick
import startup
import Words.Platform

// The splash scene: prepares the shared state, then hands over to "Intro".
Item {
    id: root
    objectName: "Preload"
    anchors.fill: parent

    Image {
        id: loaderImage
        objectName: "loader"
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(1080, 1920)
    }

    Image {
        id: iconImage
        objectName: "icon"
        width: 360
        height: 360
        sourceSize: Qt.size(360, 360)
        anchors.horizontalCenter: parent.horizontalCenter
        y: 620
    }

    Text {
        id: line1
        objectName: "line1"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 1030
        font.pixelSize: 96
        font.bold: true
        text: (Localization.language, Localization.text("SPLASH_TITLE"))
    }

    Text {
        id: line2
        objectName: "line2"
        width: 880
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        y: 1170
        font.pixelSize: 46
        text: (Localization.language, Localization.text("SPLASH_SUBTITLE"))
    }

    // The three objects that live across scene changes; the first instances stay.
    AudioManagerController {}
    NotificationSchedulerController {}
    AnalyticsController { isDebugBuild: false }

    PreloadController {
        id: preload
        loader: loaderImage
        icon: iconImage
        line1: line1
        line2: line2
        Component.onCompleted: Start()
    }
}
