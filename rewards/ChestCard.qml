import QtQuick
import rewards
import ui
import Words.Platform

// The shop's free-chest card: the offer with its claim button, or the minutes to the next chest
// with the claim in its spent look.
Column {
    id: root
    objectName: "chest"
    property ChestController chest: ChestController {}
    spacing: 24

    Text {
        id: sectionTitle
        objectName: "sectionTitle"
        font.pixelSize: 50; font.bold: true
        color: Theme.shopSectionTitle
        text: (Localization.language, Localization.text("SHOP_CHEST_SECTION"))
    }
    ShopCard {
        id: bg
        objectName: "bg"
        picture.objectName: "chestPic"
        picture.name: "chest_big"
        title.objectName: "title"
        title.text: (Localization.language, Localization.text("SHOP_CHEST_TITLE"))
        desc.objectName: "descInto"
        desc.visible: root.chest.offer
        desc.text: (Localization.language, Localization.text("SHOP_CHEST_OFFER"))

        Text {
            id: descTimer
            objectName: "descTimer"
            x: 320; y: 106; width: parent.width - 360
            visible: !root.chest.offer
            wrapMode: Text.WordWrap
            font.pixelSize: 36
            color: Theme.ink
            text: (Localization.language, Localization.text("SHOP_CHEST_TIMER", { time: root.chest.minutesLeft }))
        }

        Row {
            x: 320; y: 244; spacing: 14
            ThemedImage {
                id: claimIcon
                objectName: "claimIcon"
                width: 56; height: 56
                visible: root.chest.offer
                name: "icon_triangle"
            }
            Text {
                id: claimText
                objectName: "claimText"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.chest.offer
                font.pixelSize: 44; font.bold: true
                color: Theme.shopAction
                text: (Localization.language, Localization.text("SHOP_CHEST_CLAIM"))
            }
            Text {
                id: claimUsed
                objectName: "claimUsed"
                anchors.verticalCenter: parent.verticalCenter
                visible: !root.chest.offer
                font.pixelSize: 44; font.bold: true
                color: Theme.shopUnavailable
                text: (Localization.language, Localization.text("SHOP_CHEST_USED"))
            }
        }
        MouseArea {
            objectName: "claimBtn"
            x: 300; y: 220; width: 400; height: 110
            enabled: root.chest.offer
            onClicked: root.chest.ClaimChest()
        }
    }
}
