import QtQuick
import dictionaries
import ui

// A category tile of the Dictionaries tab: `bg`, the category's `icon`, its name `title` and the
// count line `subTitle`.
Item {
    id: tile
    required property SubjectThumbController modelData
    objectName: "categoryTile_" + modelData.categoryId
    width: 490
    height: 330

    ThemedImage {
        id: bg
        objectName: "bg"
        name: "bg_dic_thumb"
        anchors.fill: parent
        anchors.margins: 12
    }
    ThemedImage {
        id: icon
        objectName: "icon"
        name: tile.modelData.icon
        y: 30
        width: 116
        height: 116
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        id: title
        objectName: "title"
        y: 152
        width: parent.width - 60
        height: 96
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: 32
        font.bold: true
        color: Theme.ink
        text: tile.modelData.subjectTitle
    }
    Text {
        id: subTitle
        objectName: "subTitle"
        y: 250
        anchors.horizontalCenter: parent.horizontalCenter
        textFormat: Text.PlainText
        font.pixelSize: 32
        color: Theme.dicTileTotal
        text: tile.modelData.dictionariesAmountTitle
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.modelData.ShowDictionaries()
    }
}
