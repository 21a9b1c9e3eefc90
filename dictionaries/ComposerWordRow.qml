import QtQuick
import dictionaries
import ui

// A word row of the composer: the thumbnail `thumb`, the foreign word `alien`, its translation
// `native`, the add/remove toggle `btnEditWord` with its picture `editBtn`, and the divider.
Item {
    id: row
    required property WordRowController modelData
    objectName: "composerWordRow"
    width: 1000
    height: 170

    Rectangle {
        id: thumbFrame
        x: 30
        width: 130
        height: 130
        radius: 24
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.background
        ThemedImage {
            objectName: "thumbPlaceholder"
            anchors.centerIn: parent
            width: 90
            height: 90
            name: "thumb_placeholder"
            visible: !builtIn.visible && !fetched.visible
        }
        Image {
            id: builtIn
            objectName: "thumbBuiltIn"
            anchors.fill: parent
            anchors.margins: 6
            fillMode: Image.PreserveAspectFit
            source: row.modelData.builtInThumb
            visible: status === Image.Ready
        }
        ThumbnailItem {
            id: fetched
            objectName: "thumb"
            anchors.fill: parent
            anchors.margins: 6
            row: row.modelData
            visible: !builtIn.visible && row.modelData.hasThumb
        }
    }
    Text {
        id: alien
        objectName: "alien"
        x: 190
        y: 34
        width: 620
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
        x: 190
        y: 96
        width: 620
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 36
        color: Theme.dicRowNative
        text: row.modelData.wordNative
    }
    ThemedImage {
        id: editBtn
        objectName: "editBtn"
        name: row.modelData.removeState ? "word_remove" : "word_add"
        x: parent.width - width - 40
        width: 110
        height: 110
        anchors.verticalCenter: parent.verticalCenter
        MouseArea {
            id: btnEditWord
            objectName: "btnEditWord"
            anchors.fill: parent
            anchors.margins: -15
            onClicked: row.modelData.ToggleWord()
        }
    }
    Rectangle {
        id: delimeter
        objectName: "delimeter"
        anchors.bottom: parent.bottom
        x: 30
        width: parent.width - 60
        height: 3
        color: Theme.dicDelimiter
    }
}
