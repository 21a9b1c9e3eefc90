import QtQuick
import ui

// A sound button of the word card: the speaker and its two waves (grey on the sentences). With
// `muted` it shows the speaker alone, and a tap tells why nothing plays. The waves pulse while
// the sound player plays for `asker`.
Item {
    id: button
    property bool grey: false
    property bool muted: false
    property string asker
    signal clicked()
    width: 100; height: 100
    readonly property string set: grey ? "icon_volume_grey" : "icon_volume"
    ThemedImage { id: volume1; objectName: "volume1"; anchors.fill: parent; name: button.set + "1" }
    ThemedImage { id: volume2; objectName: "volume2"; anchors.fill: parent; name: button.set + "2"; visible: !button.muted }
    ThemedImage { id: volume3; objectName: "volume3"; anchors.fill: parent; name: button.set + "3"; visible: !button.muted }
    WavePulse { asker: button.asker; wave2: volume2; wave3: volume3 }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
