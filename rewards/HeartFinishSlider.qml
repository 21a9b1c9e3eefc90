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
    sliderHeight: 1240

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

    // The ad and the refill, side by side.
    ThemedImage {
        id: btnTv
        objectName: "btnTv"
        x: 60; y: 250; width: 460; height: 420
        name: "btn_tv"
        Text {
            id: btnTv1Txt
            objectName: "btnTv1Txt"
            y: 250; width: parent.width - 40
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 42; font.bold: true
            color: Theme.ink
            opacity: root.heartFinish.isTvEnabled ? 1 : 0.3
            text: (Localization.language, Localization.text("HEART_FINISH_TV"))
        }
        Text {
            id: btnTv2Txt
            objectName: "btnTv2Txt"
            y: 315; width: parent.width - 40
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 38
            color: Theme.adSubText
            opacity: root.heartFinish.isTvEnabled ? 1 : 0.3
            text: (Localization.language, Localization.text("HEART_FINISH_TV_REWARD"))
        }
        MouseArea { anchors.fill: parent; enabled: root.heartFinish.isTvEnabled; onClicked: root.heartFinish.btnTv() }
    }
    ThemedImage {
        id: btnRefill
        objectName: "btnRefill"
        x: parent.width - 520; y: 250; width: 460; height: 420
        name: "btn_refill"
        Text {
            id: btnRefillTxt
            objectName: "btnRefillTxt"
            y: 250; width: parent.width - 40
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 42; font.bold: true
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
                width: 50; height: 50
                name: "icon_germ"
                opacity: root.heartFinish.isRefillEnabled ? 1 : 0.3
            }
            Text {
                id: germTxt
                objectName: "germTxt"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 40; font.bold: true
                color: Theme.priceText
                opacity: root.heartFinish.isRefillEnabled ? 1 : 0.3
                text: "350"
            }
        }
        MouseArea { anchors.fill: parent; enabled: root.heartFinish.isRefillEnabled; onClicked: root.heartFinish.Refill() }
    }

    Text {
        id: hint2Txt
        objectName: "hint2Txt"
        x: 80; y: 720; width: parent.width - 160
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 40
        color: Theme.ink
        visible: root.heartFinish.isPremiumShown
        text: (Localization.language, Localization.text("HEART_FINISH_HINT"))
    }
    ThemedImage {
        id: btnPremium
        objectName: "btnPremium"
        y: 800; width: 960; height: 200
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_premium"
        visible: root.heartFinish.isPremiumShown
        Text {
            id: btnPremiumTopText
            objectName: "btnPremiumTopText"
            x: 220; y: 36; width: parent.width - 260
            elide: Text.ElideRight
            font.pixelSize: 46; font.bold: true
            color: Theme.premiumTopText
            text: (Localization.language, Localization.text("HEART_FINISH_PREMIUM_TITLE"))
        }
        Text {
            id: btnPremiumEnableText
            objectName: "btnPremiumEnableText"
            x: 220; y: 106; width: parent.width - 260
            elide: Text.ElideRight
            font.pixelSize: 38
            color: Theme.ink
            text: (Localization.language, Localization.text("HEART_FINISH_PREMIUM_ENABLE"))
        }
        MouseArea { anchors.fill: parent; onClicked: root.enableUnlimitedMode() }
    }
    TextButton {
        id: noThanksTxt
        objectName: "noThanksTxt"
        y: 1070
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 46; font.bold: true
        color: Theme.link
        text: (Localization.language, Localization.text("REWARD_NO_THANKS"))
        onClicked: root.heartFinish.NoThanks()
    }
}
