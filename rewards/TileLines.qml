import QtQuick
import ui

// The two lines in the lower part of a heart tile; dimmed to alpha 0.3 while the tile is not usable.
Column {
    id: lines
    property alias first: line1
    property alias second: line2
    property bool dimmed: false
    y: 250; width: parent.width
    spacing: 6

    Text {
        id: line1
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        opacity: lines.dimmed ? 0.3 : 1
        elide: Text.ElideRight
        font.pixelSize: 40; font.bold: true
        color: Theme.ink
    }
    Text {
        id: line2
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        opacity: lines.dimmed ? 0.3 : 1
        elide: Text.ElideRight
        font.pixelSize: 36
        color: Theme.adSubText
    }
}
