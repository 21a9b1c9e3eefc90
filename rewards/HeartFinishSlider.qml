import QtQuick
import rewards
import ui
import Words.Platform

// The lesson's out-of-hearts panel: a heart for a video, a full refill for crystals, the switch
// to unlimited hearts and no thanks. The scene binds the switch (enableUnlimitedMode) to the
// lesson bar's EnableUnlimitedMode.
LessonBottomPanel {
    id: root
    objectName: "heartFinishSlider"
    property HeartFinishSliderController heartFinish: HeartFinishSliderController {}
    signal enableUnlimitedMode()
    panel: heartFinish
    sliderHeight: 1260

    Text {
        id: heartMsg
        objectName: "heartMsg"
        x: 80; y: 70; width: parent.width - 360
        wrapMode: Text.WordWrap
        font.pixelSize: 54; font.bold: true
        color: Theme.rewardTitle
        text: (Localization.language, Localization.text("HEART_FINISH_MSG"))
    }
    Row {
        anchors.right: parent.right; anchors.rightMargin: 70; y: 80
        spacing: 12
        ThemedImage { id: germAmount; objectName: "germAmount"; width: 64; height: 64; name: "icon_germ_green" }
        Text {
            id: germAmountTxt
            objectName: "germAmountTxt"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 50; font.bold: true
            color: Theme.crystalBalance
            text: root.heartFinish.germAmountTxt
        }
    }

    // The ad and the refill side by side, the switch to unlimited hearts below them.
    Row {
        y: 200; spacing: 40
        anchors.horizontalCenter: parent.horizontalCenter
        HeartTile {
            id: btnTv
            objectName: "btnTv"
            name: "btn_tv"
            usable: root.heartFinish.isTvEnabled
            onClicked: root.heartFinish.btnTv()
            TileLines {
                dimmed: !root.heartFinish.isTvEnabled
                first.objectName: "btnTv1Txt"
                first.text: (Localization.language, Localization.text("HEART_FINISH_TV"))
                second.objectName: "btnTv2Txt"
                second.text: (Localization.language, Localization.text("HEART_FINISH_TV_REWARD"))
            }
        }
        HeartTile {
            id: btnRefill
            objectName: "btnRefill"
            name: "btn_refill"
            usable: root.heartFinish.isRefillEnabled
            onClicked: root.heartFinish.Refill()
            Text {
                id: btnRefillTxt
                objectName: "btnRefillTxt"
                y: 250; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 40; font.bold: true
                color: Theme.ink
                opacity: root.heartFinish.isRefillEnabled ? 1 : 0.3
                text: (Localization.language, Localization.text("HEART_FINISH_REFILL"))
            }
            Row {
                y: 312; spacing: 10
                anchors.horizontalCenter: parent.horizontalCenter
                ThemedImage {
                    id: germ
                    objectName: "germ"
                    width: 44; height: 44
                    name: "icon_germ"
                    opacity: root.heartFinish.isRefillEnabled ? 1 : 0.3
                }
                Text {
                    id: germTxt
                    objectName: "germTxt"
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 38; font.bold: true
                    color: Theme.priceText
                    opacity: root.heartFinish.isRefillEnabled ? 1 : 0.3
                    text: root.heartFinish.refillPrice
                }
            }
        }
    }
    Text {
        id: hint2Txt
        objectName: "hint2Txt"
        x: 80; y: 625; width: parent.width - 160
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 40
        color: Theme.ink
        visible: root.heartFinish.isPremiumShown
        text: (Localization.language, Localization.text("HEART_FINISH_HINT"))
    }
    HeartTile {
        id: btnPremium
        objectName: "btnPremium"
        y: 700
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_premium"
        visible: root.heartFinish.isPremiumShown
        onClicked: root.enableUnlimitedMode()
        Text {
            id: btnPremiumTopText
            objectName: "btnPremiumTopText"
            y: 36; width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 36; font.bold: true
            color: Theme.premiumTopText
            text: (Localization.language, Localization.text("HEART_FINISH_PREMIUM_TITLE"))
        }
        Text {
            id: btnPremiumEnableText
            objectName: "btnPremiumEnableText"
            y: 290; width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 40; font.bold: true
            color: Theme.ink
            text: (Localization.language, Localization.text("HEART_FINISH_PREMIUM_ENABLE"))
        }
    }
    TextButton {
        id: noThanksTxt
        objectName: "noThanksTxt"
        y: 1125
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 46; font.bold: true
        color: Theme.link
        text: (Localization.language, Localization.text("REWARD_NO_THANKS"))
        onClicked: root.heartFinish.NoThanks()
    }
}
