import QtQuick
import rewards
import ui
import Words.Platform

// The lesson's one free refill: five hearts for nothing, the first time the hearts run out.
LessonBottomPanel {
    id: root
    objectName: "freeRefillSlider"
    property FreeRefillSliderController freeRefill: FreeRefillSliderController {}
    panel: freeRefill
    sliderHeight: 760

    Text {
        id: title
        objectName: "title"
        x: 80; y: 80; width: parent.width - 160
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 60; font.bold: true
        color: Theme.rewardTitle
        text: (Localization.language, Localization.text("FREE_REFILL_TITLE"))
    }
    Text {
        id: desc
        objectName: "desc"
        x: 100; y: title.y + title.height + 36; width: parent.width - 200
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 42
        color: Theme.ink
        text: (Localization.language, Localization.text("FREE_REFILL_DESC"))
    }
    ImageButton {
        id: btnContinue
        objectName: "btnContinue"
        y: 500; width: 800; height: 170
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_earn_heart"
        label.objectName: "btnContinueTxt"
        label.color: Theme.buttonText
        label.anchors.verticalCenterOffset: -6
        text: (Localization.language, Localization.text("FREE_REFILL_CONTINUE"))
        onClicked: root.freeRefill.FeelWithFreeHearts()
    }
}
