import QtQuick
import ui

// A card of the shop: its background, its picture on the left, a title and a description; the
// card's action goes into its lower right part.
ThemedImage {
    id: card
    property alias picture: pic
    property alias title: titleText
    property alias desc: descText
    width: 960; height: 340
    name: "shop_item_bg"

    ThemedImage {
        id: pic
        x: 30; y: 50; width: 260; height: 200
    }
    Text {
        id: titleText
        x: 320; y: 40; width: parent.width - 360
        elide: Text.ElideRight
        font.pixelSize: 48; font.bold: true
        color: Theme.ink
    }
    Text {
        id: descText
        x: 320; y: 106; width: parent.width - 360; height: 110
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        font.pixelSize: 36
        color: Theme.ink
    }
}
