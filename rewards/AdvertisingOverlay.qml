import QtQuick
import rewards
import ui
import Words.Platform

// The hub's ad overlay with the rewarded-ad offer before a study: a heart for a short video, or
// no thanks, and the study starts either way. The study start gate reaches the offer through
// `advertising.adWatchOfferController` (a StudyAdOffer).
ScreenPanel {
    id: root
    objectName: "advertisingOverlay"
    property AdvertisingController advertising: AdvertisingController {
        adWatchOfferController: offer
        crystalInChestController: chestResult.result
    }
    property AdWatchOfferController offer: AdWatchOfferController {}
    controller: advertising
    anchors.fill: parent

    ScreenPanel {
        id: adWatchOffer
        objectName: "adWatchOffer"
        controller: root.offer
        anchors.fill: parent

        Rectangle {
            id: bg
            objectName: "bg"
            anchors.fill: parent
            color: Theme.card
            MouseArea { anchors.fill: parent } // nothing below takes taps
        }
        Row {
            y: 140; spacing: 18
            anchors.horizontalCenter: parent.horizontalCenter
            ThemedImage { id: heartSmall; objectName: "heartSmall"; width: 90; height: 80; name: "reward_heart_small" }
            Text {
                id: heartSmallTxt
                objectName: "heartSmallTxt"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 64; font.bold: true
                color: Theme.rewardCount
                text: root.offer.heartSmallTxt
            }
        }
        ThemedImage {
            id: tv
            objectName: "tv"
            y: 360; width: 640; height: 540
            anchors.horizontalCenter: parent.horizontalCenter
            name: "tv_big_heart"
        }
        Text {
            id: line1
            objectName: "line1"
            x: 80; y: 980; width: parent.width - 160
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 64; font.bold: true
            color: Theme.rewardTitle
            text: (Localization.language, Localization.text("ADOFFER_LINE1"))
        }
        Text {
            id: line2
            objectName: "line2"
            x: 100; y: line1.y + line1.height + 30; width: parent.width - 200
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 44
            color: Theme.ink
            text: (Localization.language, Localization.text("ADOFFER_LINE2"))
        }
        ThemedImage {
            id: btnEarn
            objectName: "btnEarn"
            y: 1440; width: 800; height: 170
            anchors.horizontalCenter: parent.horizontalCenter
            name: "btn_earn_heart"
            Text {
                id: btnEarnMoreTxt
                objectName: "btnEarnMoreTxt"
                anchors.centerIn: parent; anchors.verticalCenterOffset: -6
                width: parent.width - 60
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 50; font.bold: true
                color: Theme.buttonText
                text: (Localization.language, Localization.text("ADOFFER_EARN"))
            }
            MouseArea { anchors.fill: parent; onClicked: root.offer.btnEarn() }
        }
        TextButton {
            id: btnNoThanks
            objectName: "btnNoThanks"
            y: 1680
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 46; font.bold: true
            color: Theme.link
            text: (Localization.language, Localization.text("REWARD_NO_THANKS"))
            onClicked: root.offer.btnNoThanks()
        }
    }

    // The shop chest's reward, over anything else the overlay holds.
    CrystalsInChestPanel {
        id: chestResult
        advertisingController: root.advertising
    }
}
