import QtQuick
import rewards
import ui
import Words.Platform

// The five-heart slider below the hub header: the balance, the heart count or the full-hearts
// message with the next-heart hint, and four buttons: practice, a video, the refill and the
// switch to unlimited mode. The header moves, shows and hides it.
ScreenPanel {
    id: root
    objectName: "heartSlider"
    property QtObject profileHeaderController
    // The hub's ad heart panel (a HeartAdvContoller), as the header holds it.
    property QtObject heartAdvController
    property HeartSliderController slider: HeartSliderController {
        profileHeaderController: root.profileHeaderController
        heartAdvContoller: root.heartAdvController
    }
    controller: slider
    width: parent ? parent.width : 1080
    height: 1160

    SliderBody {
        height: parent.height
        crystals: root.slider.crystals

        Text {
            id: heartMsg
            objectName: "heartMsg"
            x: 60; y: 50; width: 560
            visible: root.slider.fullHearts
            // one line above the hints: a long title shrinks
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 32
            font.pixelSize: 54; font.bold: true
            color: Theme.rewardTitle
            text: (Localization.language, Localization.text("HEARTS_FULL"))
        }
        Text {
            id: heartMsg2
            objectName: "heartMsg2"
            x: 60; y: 50; width: 560
            visible: !root.slider.fullHearts
            // one line above the hints: a long title shrinks
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 32
            font.pixelSize: 54; font.bold: true
            color: Theme.rewardTitle
            text: (Localization.language, Localization.text("HEARTS_COUNT", { heartamount: root.slider.hearts }))
        }
        Text {
            id: hint1Txt
            objectName: "hint1Txt"
            x: 60; y: 150; width: parent.width - 120
            // one line: the next-heart hint follows right below
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 26
            font.pixelSize: 38
            color: Theme.ink
            text: (Localization.language, Localization.text("HEARTS_HINT_REFILL"))
        }
        Text {
            id: hint2Txt
            objectName: "hint2Txt"
            x: 60; y: 206; width: parent.width - 120
            visible: !root.slider.fullHearts
            font.pixelSize: 38; font.bold: true
            color: Theme.ink
            text: (Localization.language, Localization.text("HEARTS_NEXT_HEART",
                                                             { nexthour: Localization.text(root.slider.nextHourKey) }))
        }

        Grid {
            x: 30; y: 290
            columns: 2; spacing: 30

            HeartTile {
                id: btnPractice
                objectName: "btnPractice"
                name: "btn_heart"
                onClicked: root.slider.Practice()
                TileLines {
                    first.objectName: "btnPractice1Txt"
                    first.text: (Localization.language, Localization.text("HEARTS_PRACTICE"))
                    second.objectName: "btnPractice2Txt"
                    second.text: (Localization.language, Localization.text("HEARTS_PLUS_ONE"))
                }
            }
            HeartTile {
                id: btnTv
                objectName: "btnTv"
                name: "btn_tv"
                usable: root.slider.adEnabled
                onClicked: root.slider.WatchAd()
                TileLines {
                    dimmed: !root.slider.adEnabled
                    first.objectName: "btnTv1Txt"
                    first.text: (Localization.language, Localization.text("HEARTS_WATCH_VIDEO"))
                    second.objectName: "btnTv2Txt"
                    second.text: (Localization.language, Localization.text("HEARTS_PLUS_ONE"))
                }
            }
            HeartTile {
                id: btnRefill
                objectName: "btnRefill"
                name: "btn_refill"
                usable: root.slider.refillEnabled
                onClicked: root.slider.Refill()
                Text {
                    id: btnRefillTxt
                    objectName: "btnRefillTxt"
                    y: 250; width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    opacity: root.slider.refillEnabled ? 1 : 0.3
                    elide: Text.ElideRight
                    font.pixelSize: 40; font.bold: true
                    color: Theme.ink
                    text: (Localization.language, Localization.text("HEARTS_REFILL"))
                }
                Row {
                    y: 312; spacing: 10
                    anchors.horizontalCenter: parent.horizontalCenter
                    ThemedImage {
                        id: germ
                        objectName: "germ"
                        width: 44; height: 44
                        opacity: root.slider.refillEnabled ? 1 : 0.3
                        name: "icon_germ"
                    }
                    Text {
                        id: germTxt
                        objectName: "germTxt"
                        anchors.verticalCenter: parent.verticalCenter
                        opacity: root.slider.refillEnabled ? 1 : 0.3
                        font.pixelSize: 38; font.bold: true
                        color: Theme.priceText
                        text: root.slider.refillPrice
                    }
                }
            }
            HeartTile {
                id: btnPremium
                objectName: "btnPremium"
                name: "btn_premium"
                onClicked: root.slider.EnableUnlimitedMode()
                Text {
                    id: btnPremiumTopText
                    objectName: "btnPremiumTopText"
                    y: 36; width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: 36; font.bold: true
                    color: Theme.premiumTopText
                    text: (Localization.language, Localization.text("HEARTS_UNLIMITED"))
                }
                Text {
                    id: btnPremiumEnableText
                    objectName: "btnPremiumEnableText"
                    y: 290; width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: 40; font.bold: true
                    color: Theme.ink
                    text: (Localization.language, Localization.text("HEARTS_SWITCH_ON"))
                }
            }
        }
    }
}
