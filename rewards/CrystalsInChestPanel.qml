import QtQuick
import rewards
import ui
import Words.Platform

// The chest's result panel in the ad overlay: the crystals the chest gave, the balance after
// them, and the continue button that hides the overlay.
ScreenPanel {
    id: root
    objectName: "crystalInChest"
    property ScreenController advertisingController
    property CrystalsInChestController result: CrystalsInChestController {
        advertisingController: root.advertisingController
    }
    controller: result
    anchors.fill: parent

    MouseArea { anchors.fill: parent } // nothing below takes taps

    Rectangle {
        id: bg
        objectName: "bg"
        width: 960; height: 1080
        anchors.centerIn: parent
        radius: 50
        color: Theme.card

        Row {
            anchors.right: parent.right
            anchors.rightMargin: 50
            y: 44
            spacing: 14
            ThemedImage { id: crystalSmall; objectName: "crystalSmall"; width: 64; height: 64; name: "icon_germ_green" }
            Text {
                id: crystalSmallTxt
                objectName: "crystalSmallTxt"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 48; font.bold: true
                color: Theme.crystalBalance
                text: root.result.crystals
            }
        }
        ThemedImage {
            objectName: "chestPic"
            y: 150; width: 390; height: 330
            anchors.horizontalCenter: parent.horizontalCenter
            name: "chest_big"
        }
        Text {
            id: line1
            objectName: "line1"
            y: 520; width: parent.width - 120
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 58; font.bold: true
            color: Theme.rewardTitle
            text: (Localization.language, Localization.text("CHEST_REWARD_LINE1", { crystal_amount: root.result.randomCrystalAmount }))
        }
        Text {
            id: line2
            objectName: "line2"
            y: 640; width: parent.width - 120
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 40
            color: Theme.ink
            text: (Localization.language, Localization.text("CHEST_REWARD_LINE2"))
        }
        Text {
            id: line3
            objectName: "line3"
            y: 760; width: parent.width - 120
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 40; font.bold: true
            color: Theme.chestRewardNote
            text: (Localization.language, Localization.text("CHEST_REWARD_LINE3"))
        }
        ImageButton {
            id: btnContinue
            objectName: "btnContinue"
            y: 880; width: 700; height: 160
            anchors.horizontalCenter: parent.horizontalCenter
            name: "btn_continue"
            label.objectName: "btnContinueTxt"
            text: (Localization.language, Localization.text("LANGUAGE_CONTINUE"))
            onClicked: root.result.Close()
        }
    }
}
