import QtQuick
import rewards
import ui
import Words.Platform

// The unlimited-mode slider below the hub header: the balance, two texts and two buttons, back
// to five hearts and on with the lessons. The header moves, shows and hides it.
ScreenPanel {
    id: root
    objectName: "premiumSlider"
    property QtObject profileHeaderController
    property PremiumSliderController slider: PremiumSliderController {
        profileHeaderController: root.profileHeaderController
    }
    controller: slider
    width: parent ? parent.width : 1080
    height: 800

    SliderBody {
        height: parent.height
        crystals: root.slider.crystals

        ThemedImage {
            objectName: "infinity"
            x: 60; y: 40; width: 150; height: 90
            name: "icon_infinity"
        }
        Text {
            id: textInto
            objectName: "textInto"
            x: 60; y: 160; width: parent.width - 120
            // one line above the hint: a long title shrinks
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 32
            font.pixelSize: 52; font.bold: true
            color: Theme.ink
            text: (Localization.language, Localization.text("PREMIUM_INTRO"))
        }
        Text {
            id: textHint
            objectName: "textHint"
            x: 60; y: 240; width: parent.width - 120
            wrapMode: Text.WordWrap
            font.pixelSize: 38
            color: Theme.ink
            text: (Localization.language, Localization.text("PREMIUM_HINT"))
        }
        Column {
            y: 420; spacing: 30
            anchors.horizontalCenter: parent.horizontalCenter
            PlanButton {
                id: switchBtn
                objectName: "switchBtn"
                label.objectName: "switchTxt"
                text: (Localization.language, Localization.text("PREMIUM_SWITCH_TO_FIVE"))
                onClicked: root.slider.DisableUnlimitedMode()
            }
            PlanButton {
                id: practiceBtn
                objectName: "practiceBtn"
                label.objectName: "practiceTxt"
                text: (Localization.language, Localization.text("PREMIUM_KEEP_LEARNING"))
                onClicked: root.slider.Close()
            }
        }
    }
}
