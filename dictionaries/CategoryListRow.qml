import QtQuick
import dictionaries
import ui

// A built-in dictionary of a category's list: its number `id`, `title`, the word count `total`
// and the mark: `download` (not copied yet) or `cloud` (copied).
Item {
    id: row
    required property SubjectDicThumbController modelData
    objectName: "categoryRow_" + modelData.dicCounter
    width: 1000
    height: 190

    ThemedImage {
        id: bg
        objectName: "bg"
        name: "bg_subject_dic_thumb"
        anchors.fill: parent
        anchors.margins: 10
    }
    Text {
        id: number
        objectName: "id"
        x: 50
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 46
        font.bold: true
        color: Theme.dicTileNumber
        text: row.modelData.id
    }
    Text {
        id: title
        objectName: "title"
        x: 170
        y: 42
        width: 640
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 42
        font.bold: true
        color: Theme.ink
        text: row.modelData.dictionaryTitle
    }
    ThemedImage {
        id: wordIcon
        objectName: "wordIcon"
        name: "icon_words"
        x: 170
        y: 108
        width: 40
        height: 40
    }
    Text {
        id: total
        objectName: "total"
        x: 224
        y: 106
        textFormat: Text.PlainText
        font.pixelSize: 34
        color: Theme.dicRowTotal
        text: row.modelData.wordAmount
    }
    ThemedImage {
        id: download
        objectName: "downloadCloudImage"
        name: "btn_load"
        visible: !row.modelData.copied
        x: parent.width - width - 50
        width: 110
        height: 110
        anchors.verticalCenter: parent.verticalCenter
    }
    ThemedImage {
        id: cloud
        objectName: "cloudDoneImage"
        name: "cloud"
        visible: row.modelData.copied
        x: parent.width - width - 50
        width: 110
        height: 110
        anchors.verticalCenter: parent.verticalCenter
    }
    MouseArea {
        anchors.fill: parent
        onClicked: row.modelData.OpenDictionary()
    }
}
