import QtQuick
import rewards
import ui
import Words.Platform

// The shop's free-heart card: one heart for a rewarded video below five hearts, else the
// full-hearts note.
ShopCard {
    id: bg
    objectName: "freeHeart"
    property FreeHeartController card: FreeHeartController {}
    picture.objectName: "tvPic"
    picture.name: "tv_big"
    title.objectName: "title"
    title.text: (Localization.language, Localization.text("SHOP_FREE_HEART_TITLE"))
    desc.objectName: "descIntro"
    desc.text: (Localization.language, Localization.text("SHOP_FREE_HEART_DESC"))

    Row {
        id: watchAd
        x: 320; y: 244; spacing: 14
        visible: bg.card.watchAd
        ThemedImage { id: watchAdIcon; objectName: "watchAdIcon"; width: 56; height: 56; name: "icon_triangle" }
        Text {
            id: watchAdTxt
            objectName: "watchAdTxt"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 44; font.bold: true
            color: Theme.shopAction
            text: (Localization.language, Localization.text("SHOP_WATCH_AD"))
        }
    }
    MouseArea {
        objectName: "watchAdBtn"
        x: 300; y: 220; width: 460; height: 110
        enabled: bg.card.watchAd
        onClicked: bg.card.WatchAd()
    }
    Text {
        id: fullHearts
        objectName: "fullHearts"
        x: 320; y: 250; width: parent.width - 360
        visible: !bg.card.watchAd
        elide: Text.ElideRight
        font.pixelSize: 40; font.bold: true
        color: Theme.shopUnavailable
        text: (Localization.language, Localization.text("SHOP_FULL_HEARTS"))
    }
}
