import QtQuick
import rewards
import ui
import Words.Platform

// The ad heart panel: shown after a completed rewarded video with the new heart count, another
// video (below five hearts) and no thanks. In the lesson `progressBar` is the lesson's bar, and no
// thanks also closes the bar's out-of-hearts panel.
ScreenPanel {
    id: root
    objectName: "heartAdvPanel"
    property HeartAdvContoller heartAdv: HeartAdvContoller {}
    property QtObject progressBar: null
    controller: heartAdv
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
            text: root.heartAdv.heartSmallTxt
        }
    }
    ThemedImage {
        id: heartBig
        objectName: "heartBig"
        y: 380; width: 560; height: 500
        anchors.horizontalCenter: parent.horizontalCenter
        name: "reward_heart_big"
    }
    Text {
        id: line1
        objectName: "line1"
        x: 80; y: 960; width: parent.width - 160
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 64; font.bold: true
        color: Theme.rewardTitle
        text: (Localization.language, Localization.text("HEARTADV_LINE1"))
    }
    Text {
        id: line2
        objectName: "line2"
        x: 100; y: line1.y + line1.height + 30; width: parent.width - 200
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 44
        color: Theme.ink
        text: (Localization.language, Localization.text("HEARTADV_LINE2"))
    }
    ThemedImage {
        id: btnEarnMore
        objectName: "btnEarnMore"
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
            opacity: root.heartAdv.isEarnMoreEnabled ? 1 : 0.3
            text: (Localization.language, Localization.text("HEARTADV_EARN_MORE"))
        }
        MouseArea {
            anchors.fill: parent
            enabled: root.heartAdv.isEarnMoreEnabled
            onClicked: root.heartAdv.btnEarnMore()
        }
    }
    TextButton {
        id: nothanks
        objectName: "nothanks"
        y: 1680
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 46; font.bold: true
        color: Theme.link
        text: (Localization.language, Localization.text("REWARD_NO_THANKS"))
        onClicked: root.progressBar ? root.heartAdv.CloseReward(root.progressBar) : root.heartAdv.nothanks()
    }
}
