import QtQuick

// A picture with a label that takes taps; the controller sets the picture.
Image {
    id: button
    property alias label: caption
    property alias text: caption.text
    signal clicked()
    sourceSize.width: width
    sourceSize.height: height
    opacity: enabled ? 1 : 0.5

    Text {
        id: caption
        anchors.centerIn: parent
        width: parent.width - 40
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        font.pixelSize: 50
        font.bold: true
        color: "#FFFFFF"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
