import QtQuick
import rewards
import ui
import Words.Platform

// The shop's heart-refill card: five hearts for 350 crystals. The price in the enough look is
// the refill's button; the not-enough look and the full-hearts note take no taps.
ShopCard {
    id: bg
    objectName: "heartRefill"
    property HeartRefillController card: HeartRefillController {}
    picture.objectName: "heartPic"
    picture.name: "hearts_big"
    title.objectName: "title"
    title.text: (Localization.language, Localization.text("SHOP_REFILL_TITLE"))
    desc.objectName: "descIntro"
    desc.text: (Localization.language, Localization.text("SHOP_REFILL_DESC"))

    Row {
        x: 320; y: 240; spacing: 14
        visible: bg.card.priceEnough
        ThemedImage { id: crystalIcon_enough; objectName: "crystalIcon_enough"; width: 64; height: 64; name: "crystal_enough" }
        Text {
            id: price_enough
            objectName: "price_enough"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 50; font.bold: true
            color: Theme.shopAction
            text: bg.card.price
        }
    }
    MouseArea {
        objectName: "refillBtn"
        x: 300; y: 220; width: 400; height: 110
        enabled: bg.card.priceEnough
        onClicked: bg.card.Refill()
    }
    Row {
        x: 320; y: 240; spacing: 14
        visible: bg.card.priceNotEnough
        ThemedImage { id: crystalIcon_notenough; objectName: "crystalIcon_notenough"; width: 64; height: 64; name: "crystal_not_enough" }
        Text {
            id: price_notenough
            objectName: "price_notenough"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 50; font.bold: true
            color: Theme.shopUnavailable
            text: bg.card.price
        }
    }
    Text {
        id: fullHearts
        objectName: "fullHearts"
        x: 320; y: 250; width: parent.width - 360
        visible: bg.card.fullHearts
        elide: Text.ElideRight
        font.pixelSize: 40; font.bold: true
        color: Theme.shopUnavailable
        text: (Localization.language, Localization.text("SHOP_FULL_HEARTS"))
    }
}
