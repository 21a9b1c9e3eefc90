import QtQuick
import ui

// A titled section of the settings and level pages: the title above a rounded card that holds
// the section's rows in a column.
Column {
    id: section
    property alias title: titleTxt.text
    property alias titleItem: titleTxt
    property alias card: card
    default property alias rows: rowsColumn.data
    width: 960
    spacing: 20

    Text {
        id: titleTxt
        x: 20
        visible: text.length > 0
        width: section.width - 40
        elide: Text.ElideRight
        font.pixelSize: 46
        font.bold: true
        color: Theme.accent
    }
    Rectangle {
        id: card
        width: section.width
        height: rowsColumn.height
        radius: 36
        color: Theme.card
        border.color: Theme.outline
        border.width: 3
        Column {
            id: rowsColumn
            width: parent.width
        }
    }
}
