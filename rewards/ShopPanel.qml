import QtQuick
import rewards
import ui
import Words.Platform

// The shop, a panel of the hub: the crystal balance, the heart cards and the free chest in a
// list that scrolls, and the tab bar to the other hub panels. The scene binds the panels the
// tab bar leads to, the hub header and the ad overlay.
ScreenPanel {
    id: root
    objectName: "shop"
    property ScreenController homeScene
    property ScreenController exercisesScene
    property ScreenController dictionariesScene
    property ScreenController progressScene
    // The hub header (its heartAdvController is the ad heart panel) and the ad overlay (its
    // crystalInChestController is the chest's result panel).
    property QtObject profileHeaderController
    property AdvertisingController advertisingController
    property ShopController shop: ShopController {
        homeScene: root.homeScene
        exercisesScene: root.exercisesScene
        dictionariesScene: root.dictionariesScene
        progressScene: root.progressScene
        shopScene: root.shop
        profileHeaderController: root.profileHeaderController
        heartRefillController: heartRefill.card
        freeHeartController: freeHeart.card
    }
    controller: shop
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: Theme.background }

    Connections {
        target: root.shop
        function onScrollToTop() { scrollRect.contentY = 0 }
    }

    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        x: 60; y: 290
        width: parent.width - 120
        height: footer.y - y
        clip: true
        contentHeight: list.height + 60
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: list
            width: parent.width
            spacing: 40

            Item {
                width: parent.width; height: 90
                Text {
                    id: heartsTxt
                    objectName: "heartsTxt"
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 56; font.bold: true
                    color: Theme.accent
                    text: (Localization.language, Localization.text("SHOP_HEARTS"))
                }
                Row {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 14
                    ThemedImage { id: crystalIcon; objectName: "crystalIcon"; width: 72; height: 72; name: "icon_crystal_lessonover" }
                    Text {
                        id: crystalAmount
                        objectName: "crystalAmount"
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 56; font.bold: true
                        color: Theme.crystalBalance
                        text: root.shop.crystals
                    }
                }
            }
            HeartRefillCard {
                id: heartRefill
                card.shopController: root.shop
                card.shown: root.shop.shown
            }
            FreeHeartCard {
                id: freeHeart
                card.shopController: root.shop
                card.shown: root.shop.shown
            }
            ChestCard {
                id: chestCard
                width: parent.width
                chest.shopController: root.shop
                chest.advertisingController: root.advertisingController
                chest.shown: root.shop.shown
            }
        }
    }

    Footer {
        id: footer
        tabName: "Shop"
        onHomeClicked: root.shop.OpenScene(root.shop.homeScene)
        onExercisesClicked: root.shop.OpenScene(root.shop.exercisesScene)
        onDictionariesClicked: root.shop.OpenScene(root.shop.dictionariesScene)
        onProgressClicked: root.shop.OpenScene(root.shop.progressScene)
        onShopClicked: root.shop.OpenScene(root.shop.shopScene)
    }
}
