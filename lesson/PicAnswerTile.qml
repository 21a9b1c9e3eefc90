import QtQuick
import ui

// A picture answer: the picture in its frame, with the caption of what it shows.
Rectangle {
    id: tile
    property var answer
    signal clicked()
    width: 440; height: 440
    radius: 44
    color: Theme.card
    scale: answer.removed ? 0 : 1
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.InBack } }

    Image {
        objectName: "PicAnswer"
        anchors.fill: parent
        anchors.margins: 30
        anchors.bottomMargin: 90
        sourceSize.width: Math.ceil(380 * Theme.pictureScale)
        sourceSize.height: Math.ceil(320 * Theme.pictureScale)
        fillMode: Image.PreserveAspectFit
        source: tile.answer.picture
    }
    Text {
        id: wordTxt
        objectName: "wordTxt"
        anchors.bottom: parent.bottom; anchors.bottomMargin: 24
        width: parent.width - 40
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        // Long captions shrink to the tile's width.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 22
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 38
        color: Theme.ink
        text: tile.answer.caption
    }
    ThemedImage {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        name: tile.answer.look === "right" ? "bg_picanswer_correct" : tile.answer.look === "wrong" ? "bg_picanswer_wrong" : "bg_picanswer"
    }
    MouseArea { anchors.fill: parent; enabled: !tile.answer.removed; onClicked: tile.clicked() }
}
