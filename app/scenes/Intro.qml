import QtQuick
import startup

// The "Intro" scene.
Item {
    id: root
    objectName: "Intro"
    anchors.fill: parent

    CameraController { Component.onCompleted: SwitchDesign() }
}
