import QtQuick
import ui
import Words.Platform

// An explanation slider of the header (the streak or the crowns): a card with its big picture,
// the amount on it, a title and a description.
ScreenPanel {
    id: slider
    property string picture
    property string amount
    property string titleKey
    property string descKey
    property string amountObjectName
    width: 1000
    height: 560
    x: 40

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        radius: 40
        color: Theme.explainSliderBackground
        border.width: 4
        border.color: Theme.explainSliderOutline
    }
    ThemedImage {
        objectName: "bigImage"
        x: 60; y: 170
        width: 240; height: 240
        name: slider.picture
        Text {
            id: amount
            objectName: slider.amountObjectName
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 20
            font.pixelSize: 64
            font.bold: true
            color: Theme.explainSliderAmount
            text: slider.amount
        }
    }
    Text {
        id: title
        objectName: "title"
        x: 340; y: 160
        width: 600
        wrapMode: Text.WordWrap
        font.pixelSize: 52
        font.bold: true
        color: Theme.explainSliderTitle
        text: (Localization.language, Localization.text(slider.titleKey))
    }
    Text {
        id: desc
        objectName: "desc"
        x: 340; y: 250
        width: 600
        wrapMode: Text.WordWrap
        font.pixelSize: 36
        color: Theme.explainSliderDesc
        text: (Localization.language, Localization.text(slider.descKey))
    }
}
