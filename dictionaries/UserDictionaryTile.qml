import QtQuick
import dictionaries
import ui

// One of the learner's dictionaries: `bg`, its number `id`, its name `title`, the words icon
// `totalIcon` and the count `total` (the mastered number in bold, then the total).
Item {
    id: tile
    required property ThumbDicController modelData
    objectName: "dictionaryTile_" + modelData.dictionaryId
    width: 1000
    height: 200

    ThemedImage {
        id: bg
        objectName: "bg"
        name: "bg_dicthumb"
        anchors.fill: parent
    }
    Text {
        id: number
        objectName: "id"
        x: 50
        anchors.verticalCenter: parent.verticalCenter
        font.pixelSize: 48
        font.bold: true
        color: Theme.dicTileNumber
        text: tile.modelData.dictionaryIdText
    }
    Text {
        id: title
        objectName: "title"
        x: 180
        y: 44
        width: 620
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 44
        font.bold: true
        color: Theme.ink
        text: tile.modelData.dictionaryName
    }
    ThemedImage {
        id: totalIcon
        objectName: "totalIcon"
        name: "icon_words"
        x: 180
        y: 116
        width: 40
        height: 40
    }
    Row {
        x: 236
        y: 112
        Text {
            objectName: "mastered"
            textFormat: Text.PlainText
            font.pixelSize: 36
            font.bold: true
            color: Theme.dicTileTotal
            text: String(tile.modelData.mastered)
        }
        Text {
            id: total
            objectName: "total"
            textFormat: Text.PlainText
            font.pixelSize: 36
            color: Theme.dicTileTotal
            text: tile.modelData.dictionaryWordTotal
        }
    }
    ThemedImage {
        id: cloud
        objectName: "cloud"
        name: "cloud"
        x: parent.width - width - 50
        width: 100
        height: 100
        anchors.verticalCenter: parent.verticalCenter
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.modelData.OpenDictionary()
    }
}
