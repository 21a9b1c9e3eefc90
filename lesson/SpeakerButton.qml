import QtQuick
import ui

// The round sound button that plays the question's word: the speaker and its two waves on a
// disc. The waves pulse while the sound player plays for `asker`; the question's own play when
// it starts asks for "soundEnabled".
Item {
    id: button
    property string asker: "soundEnabled"
    signal clicked()
    width: 150; height: 150
    Rectangle {
        id: volumeCircle
        objectName: "volumeCircle"
        anchors.fill: parent
        radius: width / 2
        color: Theme.card
        border.width: 3
        border.color: Theme.outline
    }
    Item {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 8
        width: 120; height: 120
        ThemedImage { id: volumeIcon1; objectName: "volumeIcon1"; anchors.fill: parent; name: "icon_volume1" }
        ThemedImage { id: volumeIcon2; objectName: "volumeIcon2"; anchors.fill: parent; name: "icon_volume2" }
        ThemedImage { id: volumeIcon3; objectName: "volumeIcon3"; anchors.fill: parent; name: "icon_volume3" }
    }
    WavePulse { asker: button.asker; wave2: volumeIcon2; wave3: volumeIcon3 }
    MouseArea { anchors.fill: parent; onClicked: button.clicked() }
}
