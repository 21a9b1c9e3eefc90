import QtQuick
import startup

// The "Lesson" scene.
Item {
    id: root
    objectName: "Lesson"
    anchors.fill: parent

    CameraController { Component.onCompleted: SwitchDesign() }
}
