import QtQuick
import rewards
import ui
import Words.Platform

// The gift at the start of a lesson that costs no hearts: it slides in from the right, and its
// button starts the first question while it slides out to the left.
ScreenPanel {
    id: root
    objectName: "unlimitedHeartsOverlay"
    property UnlimitedHeartsController gift: UnlimitedHeartsController {}
    controller: gift
    anchors.fill: parent

    Connections {
        target: root.gift
        function onSlideIn() { slideOut.stop(); wrap.x = wrap.width; slideIn.restart() }
        function onSlideOut() { slideIn.stop(); slideOut.restart() }
    }
    NumberAnimation { id: slideIn; target: wrap; property: "x"; to: 0; duration: 500; easing.type: Easing.InOutCubic }
    NumberAnimation {
        id: slideOut
        target: wrap; property: "x"; to: -1600; duration: 500; easing.type: Easing.InOutCubic
        onFinished: root.gift.SlideOutFinished()
    }

    Item {
        id: wrap
        objectName: "wrap"
        width: parent.width; height: parent.height

        Rectangle {
            id: bg
            objectName: "bg"
            anchors.fill: parent
            color: Theme.card
            MouseArea { anchors.fill: parent } // the lesson below takes no taps
        }
        ThemedImage {
            id: ellipse
            objectName: "ellipse"
            y: 250; width: 640; height: 640
            anchors.horizontalCenter: parent.horizontalCenter
            name: "ellipse"
            visible: root.gift.isEllipseShown
        }
        Row {
            y: 440; spacing: 30
            anchors.horizontalCenter: parent.horizontalCenter
            ThemedImage { id: heart; objectName: "heart"; width: 280; height: 250; name: "reward_heart_small" }
            Text {
                id: heartTxt
                objectName: "heartTxt"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 200; font.bold: true
                color: Theme.crystalBalance
                text: "\u221E"
            }
        }
        Text {
            id: unlimited
            objectName: "unlimited"
            y: 960; width: parent.width
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 56; font.bold: true
            color: Theme.unlimitedText
            text: (Localization.language, Localization.text("UNLIMITED_GIFT_BADGE"))
        }
        Text {
            id: line1
            objectName: "line1"
            x: 80; y: 1070; width: parent.width - 160
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 64; font.bold: true
            color: Theme.rewardTitle
            text: (Localization.language, Localization.text("UNLIMITED_GIFT_TITLE"))
        }
        Text {
            id: line2
            objectName: "line2"
            x: 100; y: line1.y + line1.height + 30; width: parent.width - 200
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 44
            color: Theme.ink
            text: (Localization.language, Localization.text("UNLIMITED_GIFT_DESC"))
        }
        ImageButton {
            id: btnFreeFill
            objectName: "btnFreeFill"
            y: 1580; width: 800; height: 170
            anchors.horizontalCenter: parent.horizontalCenter
            name: "btn_continue"
            label.objectName: "btnFreeFillTxt"
            label.color: Theme.buttonText
            label.anchors.verticalCenterOffset: -6
            text: (Localization.language, Localization.text("UNLIMITED_GIFT_START"))
            onClicked: root.gift.StartLesson()
        }
    }
}
