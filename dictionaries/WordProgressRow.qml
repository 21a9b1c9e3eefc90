import QtQuick
import dictionaries
import ui

// A word of a dictionary page: the foreign word `alien`, its translation `native`, the mastery
// bar (`slider` with its fill `slider_tongue`) and the divider `delimeter`.
Item {
    id: row
    required property WordProgressController modelData
    objectName: "wordProgressRow"
    width: 1000
    height: 150

    Text {
        id: alien
        objectName: "alien"
        x: 40
        y: 24
        width: 560
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 46
        font.bold: true
        color: Theme.ink
        text: row.modelData.wordAlien
    }
    Text {
        id: nativeText
        objectName: "native"
        x: 40
        y: 86
        width: 560
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 36
        color: Theme.dicRowNative
        text: row.modelData.wordNative
    }
    ThemedImage {
        id: slider
        objectName: "slider"
        name: "slider"
        x: 660
        width: 300
        height: 30
        anchors.verticalCenter: parent.verticalCenter
        Item {
            width: parent.width * Math.max(0, Math.min(1, row.modelData.sliderTongue))
            height: parent.height
            clip: true
            ThemedImage {
                id: sliderTongue
                objectName: "slider_tongue"
                name: "slider_tongue"
                width: slider.width
                height: slider.height
            }
        }
    }
    Rectangle {
        id: delimeter
        objectName: "delimeter"
        anchors.bottom: parent.bottom
        x: 40
        width: parent.width - 80
        height: 3
        color: Theme.dicDelimiter
    }
}
