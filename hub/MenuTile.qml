import QtQuick
import ui
import Words.Platform

// A tile of the home menu: its picture with a title at the foot; takes taps.
Item {
    id: tile
    property string image
    property string titleKey
    property int titleSize: 44
    // the width the title may take from its left margin (the picture may take the rest)
    property int titleRoom: width - 80
    property string imageObjectName
    property string titleObjectName
    signal clicked()

    ThemedImage {
        objectName: tile.imageObjectName
        anchors.fill: parent
        name: tile.image
    }
    Text {
        objectName: tile.titleObjectName
        visible: tile.titleKey !== ""
        x: 40
        width: tile.titleRoom
        // left also for right-to-left texts: the picture takes the right
        horizontalAlignment: Text.AlignLeft
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 34
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        font.pixelSize: tile.titleSize
        font.bold: true
        color: Theme.homeTileTitle
        text: tile.titleKey ? (Localization.language, Localization.text(tile.titleKey)) : ""
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.clicked()
    }
}
