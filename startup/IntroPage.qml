import QtQuick
import Words.Platform

// One introduction page: title, screenshot, description.
Item {
    id: page
    property int number: 1
    property alias title: titleText
    property alias screenshot: shot
    property alias desc: descText
    width: 1080
    height: 1920

    Text {
        id: titleText
        y: 150
        width: 940
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 70
        font.bold: true
        text: (Localization.language, Localization.text("INTRO_TITLE_" + page.number))
    }
    Image {
        id: shot
        y: 340
        width: 600
        height: 1000
        anchors.horizontalCenter: parent.horizontalCenter
        sourceSize: Qt.size(width, height)
    }
    Text {
        id: descText
        y: 1380
        width: 900
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 44
        text: (Localization.language, Localization.text("INTRO_DESC_" + page.number))
    }
}
