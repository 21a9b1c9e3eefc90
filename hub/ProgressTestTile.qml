import QtQuick
import hub
import ui

// A picture tile of a progress-test question: the picture in its frame with its translation.
Rectangle {
    id: tile
    property PremiumTestAnswer answer
    width: 450; height: 450
    radius: 44
    color: Theme.card

    Image {
        objectName: "PicAnswer"
        anchors.fill: parent
        anchors.margins: 30
        anchors.bottomMargin: 95
        sourceSize.width: Math.ceil(390 * Theme.pictureScale)
        sourceSize.height: Math.ceil(325 * Theme.pictureScale)
        fillMode: Image.PreserveAspectFit
        source: tile.answer ? tile.answer.picture : ""
    }
    Text {
        objectName: "nativeWord"
        anchors.bottom: parent.bottom; anchors.bottomMargin: 26
        width: parent.width - 40
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 38
        color: Theme.ink
        text: tile.answer ? tile.answer.nativeWord : ""
    }
    ThemedImage {
        objectName: "frame"
        anchors.fill: parent
        name: !tile.answer ? "bg_picanswer"
              : tile.answer.look === "right" ? "bg_picanswer_correct"
              : tile.answer.look === "wrong" ? "bg_picanswer_wrong" : "bg_picanswer"
    }
    MouseArea { anchors.fill: parent; onClicked: tile.answer.Choose() }
}
