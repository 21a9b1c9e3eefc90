import QtQuick
import ui

// One item of a settings section: its text on the left, an optional value on the right, a line
// under it; taps reach `clicked` when `tappable`.
Item {
    id: row
    property alias label: labelTxt
    property alias text: labelTxt.text
    property alias value: valueTxt
    property bool tappable: true
    property bool lastRow: false
    default property alias content: extra.data
    signal clicked()
    width: 960
    height: 140

    Text {
        id: labelTxt
        x: 40
        width: row.width - 360
        anchors.verticalCenter: parent.verticalCenter
        // Left in every language, so that a right-to-left text never runs into the value.
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 28
        font.pixelSize: 42
        color: Theme.ink
    }
    Text {
        id: valueTxt
        anchors.right: parent.right
        anchors.rightMargin: 40
        width: 300
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 28
        font.pixelSize: 40
        font.bold: true
        color: Theme.settingsValue
        textFormat: Text.PlainText
    }
    Item {
        id: extra
        anchors.fill: parent
    }
    Rectangle {
        x: 40
        width: row.width - 80
        height: 2
        anchors.bottom: parent.bottom
        visible: !row.lastRow
        color: Theme.outline
    }
    MouseArea {
        anchors.fill: parent
        enabled: row.tappable
        z: -1
        onClicked: row.clicked()
    }
}
