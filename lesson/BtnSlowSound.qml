import QtQuick
import ui

// The slow-play button of the word card, on a rectangle, a circle or no shape. The waves pulse
// while the sound player plays for `asker`.
Item {
    id: button
    property string buttonShape: "round"
    property string asker
    signal clicked()
    readonly property string set: "sound_slowly_" + (buttonShape === "rectangle" ? "rect"
                                                    : buttonShape === "noshape" ? "no_shape" : "round")
    width: buttonShape === "rectangle" ? 160 : 120
    height: buttonShape === "rectangle" ? 110 : 120
    ThemedImage { id: background; objectName: "background"; anchors.fill: parent; name: button.set }
    ThemedImage { id: volume2; objectName: "volume2"; anchors.fill: parent; name: button.set + "_wave_1" }
    ThemedImage { id: volume3; objectName: "volume3"; anchors.fill: parent; name: button.set + "_wave_2" }
    WavePulse { asker: button.asker; wave2: volume2; wave3: volume3 }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
