import QtQuick
import rewards
import ui
import Words.Platform

// The no-hearts slider that the study gate opens in five-heart mode with no hearts left: the
// balance, a message, a hint, the way to more hearts and no thanks. The header moves, shows and
// hides it.
ScreenPanel {
    id: root
    objectName: "noHeartSlider"
    property QtObject profileHeaderController
    property NoHeartSliderController slider: NoHeartSliderController {
        profileHeaderController: root.profileHeaderController
    }
    controller: slider
    width: parent ? parent.width : 1080
    height: 930

    SliderBody {
        height: parent.height
        crystals: root.slider.crystals

        ThemedImage {
            objectName: "brokenHeart"
            x: 60; y: 40; width: 120; height: 108
            name: "icon_heart_empty"
        }
        Text {
            id: heartMsg
            objectName: "heartMsg"
            x: 60; y: 180; width: parent.width - 120
            wrapMode: Text.WordWrap
            font.pixelSize: 54; font.bold: true
            color: Theme.rewardTitle
            text: (Localization.language, Localization.text("NOHEARTS_MESSAGE"))
        }
        Text {
            id: hintTxt
            objectName: "hintTxt"
            x: 60; y: 270; width: parent.width - 120
            wrapMode: Text.WordWrap
            font.pixelSize: 40
            color: Theme.ink
            text: (Localization.language, Localization.text("NOHEARTS_HINT"))
        }
        ImageButton {
            id: btnEarnMore
            objectName: "btnEarnMore"
            y: 510; width: 800; height: 160
            anchors.horizontalCenter: parent.horizontalCenter
            name: "btn_earn_heart"
            label.objectName: "btnEarnMoreTxt"
            text: (Localization.language, Localization.text("NOHEARTS_EARN_MORE"))
            onClicked: root.slider.EarnMore()
        }
        TextButton {
            id: nothanks
            objectName: "nothanks"
            y: 730
            anchors.horizontalCenter: parent.horizontalCenter
            font.bold: true
            color: Theme.link
            text: (Localization.language, Localization.text("NOHEARTS_NO_THANKS"))
            onClicked: root.slider.NoThanks()
        }
    }
}
