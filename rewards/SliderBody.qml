import QtQuick
import ui

// The card of a header slider: its outline, its background and the balance in its top corner.
// Taps on it stay on it (the header's membrane around it closes the slider).
Item {
    id: body
    property int crystals
    default property alias content: bg.data
    width: parent ? parent.width - 60 : 1020
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

    Rectangle {
        id: outline
        objectName: "outline"
        anchors.fill: parent
        radius: 56
        color: Theme.heartSliderOutline
    }
    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        anchors.margins: 5
        anchors.bottomMargin: 12
        radius: 52
        color: Theme.heartSliderBg
        MouseArea { anchors.fill: parent }

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 50
            y: 44
            spacing: 14
            ThemedImage { id: germAmount; objectName: "germAmount"; width: 64; height: 64; name: "icon_germ_green" }
            Text {
                id: germAmountTxt
                objectName: "germAmountTxt"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 48; font.bold: true
                color: Theme.crystalBalance
                text: body.crystals
            }
        }
    }
}
