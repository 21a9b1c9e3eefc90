import QtQuick
import ui

// An icon of the header with its amount beside it; takes taps.
Item {
    id: counter
    property string icon
    property string amount
    property color amountColor
    property string amountObjectName
    signal clicked()
    y: 50
    width: 190
    height: 100

    ThemedImage {
        objectName: counter.objectName + "Icon"
        width: 84; height: 84
        anchors.verticalCenter: parent.verticalCenter
        name: counter.icon
    }
    Text {
        objectName: counter.amountObjectName
        x: 96
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 46
        font.bold: true
        color: counter.amountColor
        text: counter.amount
    }
    MouseArea {
        anchors.fill: parent
        onClicked: counter.clicked()
    }
}
