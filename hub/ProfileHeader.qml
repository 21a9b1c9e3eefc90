import QtQuick
import hub
import rewards
import ui

// The profile header of the hub panels: the bar with the flag and points, the streak, crowns and
// hearts; the sliders that drop below it over the membrane.
ScreenPanel {
    id: root
    objectName: "profileHeader"
    property alias header: ctl
    property alias exerciseListController: ctl.exerciseListController
    property alias heartAdvController: ctl.heartAdvController
    anchors.fill: parent
    controller: ProfileHeaderController {
        id: ctl
        streakSlider: streakSliderCtl
        crownSlider: crownSliderCtl
        heartSlider: heartSliderPanel.slider
        premiumSlider: premiumSliderPanel.slider
        noHeartSlider: noHeartSliderPanel.slider
    }

    readonly property var slots: ({ streakSlider: streakSlot, crownSlider: crownSlot, heartSlider: heartSlot,
                                     premiumSlider: premiumSlot, noHeartSlider: noHeartSlot })
    Connections {
        target: ctl
        function onSliderOpened(slider) { root.slots[slider].drop() }
        function onSliderBack(slider, durationMs) { root.slots[slider].sendBack(durationMs) }
        function onMembraneFadeIn() { membraneFadeOut.stop(); membraneFadeIn.restart() }
        function onMembraneFadeOut() { membraneFadeIn.stop(); membraneFadeOut.restart() }
    }

    // ---- the membrane: under the sliders, or over the bar for the no-hearts slider ----
    Rectangle {
        id: membrane
        objectName: "membrane"
        anchors.fill: parent
        z: ctl.membraneOnTop ? 20 : 0
        visible: ctl.membraneShown
        opacity: 0
        color: Theme.membrane
        MouseArea {
            anchors.fill: parent
            onClicked: ctl.MembraneTapped()
        }
    }
    NumberAnimation {
        id: membraneFadeIn
        target: membrane; property: "opacity"; to: 1; duration: 150; easing.type: Easing.InSine
    }
    NumberAnimation {
        id: membraneFadeOut
        target: membrane; property: "opacity"; to: 0; duration: 500
        onFinished: ctl.MembraneFadedOut()
    }

    // ---- the sliders that drop from behind the bar (local y -170 below the bar's foot) ----
    Item {
        id: sliderAnchor
        y: 370
        width: parent.width
        z: 5

        SliderSlot {
            id: streakSlot
            restY: -900; openY: -170
            onArrived: ctl.SliderArrived("streakSlider")
            ExplainSlider {
                objectName: "streakSlider"
                controller: StreakSliderController { id: streakSliderCtl }
                picture: "streak"
                amountObjectName: "streakIconAmount"
                amount: ctl.streakAmount
                titleKey: "HEADER_STREAK_TITLE"
                descKey: "HEADER_STREAK_DESC"
            }
        }
        SliderSlot {
            id: crownSlot
            restY: -900; openY: -170
            onArrived: ctl.SliderArrived("crownSlider")
            ExplainSlider {
                objectName: "crownSlider"
                controller: CrownSliderController { id: crownSliderCtl }
                picture: "crown_big"
                amountObjectName: "crownsIconAmount"
                amount: ctl.crownsAmount
                titleKey: "HEADER_CROWN_TITLE"
                descKey: "HEADER_CROWN_DESC"
            }
        }
        // The heart panels: the five-heart and the unlimited-mode slider.
        SliderSlot {
            id: heartSlot
            restY: -1400; openY: -170
            onArrived: ctl.SliderArrived("heartSlider")
            HeartSlider {
                id: heartSliderPanel
                profileHeaderController: ctl
                heartAdvController: ctl.heartAdvController as HeartAdvContoller
            }
        }
        SliderSlot {
            id: premiumSlot
            restY: -1400; openY: -170
            onArrived: ctl.SliderArrived("premiumSlider")
            PremiumSlider {
                id: premiumSliderPanel
                profileHeaderController: ctl
            }
        }
    }

    // ---- the bar ----
    Item {
        id: bar
        objectName: "headerBar"
        width: parent.width
        height: 200
        z: 10

        Rectangle {
            id: bg
            objectName: "bg"
            anchors.fill: parent
            color: Theme.headerBar
            Rectangle {
                width: parent.width; height: 4
                anchors.bottom: parent.bottom
                color: Theme.headerOutline
            }
        }
        Image {
            id: flag
            objectName: "flag"
            x: 50; y: 64
            width: 96; height: 72
            sourceSize.width: width
            sourceSize.height: height
            source: ctl.flag ? Theme.url(ctl.flag) : ""
        }
        Text {
            id: flagXP
            objectName: "flagXP"
            x: 170
            anchors.verticalCenter: flag.verticalCenter
            font.pixelSize: 44
            font.bold: true
            color: Theme.headerAmount
            text: ctl.flagXP
        }
        HeaderCounter {
            id: streak
            objectName: "streak"
            x: 440
            icon: "icon_goal"
            amount: ctl.streakAmount
            amountColor: Theme.headerAmount
            amountObjectName: "streakAmount"
            onClicked: ctl.ShowStreakSlider()
        }
        HeaderCounter {
            id: crowns
            objectName: "crowns"
            x: 650
            icon: "icon_crown"
            amount: ctl.crownsAmount
            amountColor: Theme.headerAmount
            amountObjectName: "crownsAmount"
            onClicked: ctl.ShowCrownSlider()
        }
        HeaderCounter {
            id: hearts
            objectName: "hearts"
            x: 860
            icon: "icon_heart"
            amount: ctl.heartsAmount
            amountColor: Theme.headerHeartsAmount
            amountObjectName: "heartsAmount"
            onClicked: ctl.ShowHeartSlider()
        }
        Repeater {
            model: [streak, crowns, hearts]
            delegate: ThemedImage {
                required property var modelData
                required property int index
                objectName: "pointer" + (index + 1)
                visible: ctl.pointer === index + 1
                x: modelData.x + 32
                y: 170
                width: 60; height: 30
                name: "slider_pointer"
            }
        }
    }

    // ---- the no-hearts slider: rises from below to the middle of the screen, over the membrane ----
    SliderSlot {
        id: noHeartSlot
        z: 30
        restY: root.height + 100
        openY: (root.height - noHeartSliderPanel.height) / 2
        onArrived: ctl.SliderArrived("noHeartSlider")
        NoHeartSlider {
            id: noHeartSliderPanel
            profileHeaderController: ctl
        }
    }
}
