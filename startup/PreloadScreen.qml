import QtQuick
import startup
import ui

// The splash: the loader look while the shared state is prepared, then "Intro". `mainCamera`
// paints the splash's own camera colour.
Item {
    id: root
    objectName: "preloadScreen"
    anchors.fill: parent

    Rectangle {
        id: mainCamera
        objectName: "mainCamera"
        anchors.fill: parent
        color: Theme.loaderBackground
    }
    LoaderLook {
        line1Key: "SPLASH_TITLE"
        line2Key: "SPLASH_SUBTITLE"
        iconSize: 360
        line1Size: 96
    }
    PreloadController {
        id: preload
        Component.onCompleted: Start()
    }
}
