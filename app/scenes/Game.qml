import QtQuick
import startup

// The "Game" scene.
Item {
    id: root
    objectName: "Game"
    anchors.fill: parent

    CameraController { Component.onCompleted: SwitchDesign() }
}
