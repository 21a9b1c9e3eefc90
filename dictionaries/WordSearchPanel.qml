import QtQuick
import dictionaries
import ui
import Words.Platform

// The word search of the composer: the title `pageTitle`, the search field `searchField` with
// its icon `searchIcon`, placeholder `placeHolder` and text `searchText`, and the result rows in
// `addWordsList`.
ScreenPanel {
    id: root
    property AddWordPageController page
    controller: page
    anchors.fill: parent

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: Theme.background
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        id: subBg
        objectName: "subBg"
        width: parent.width
        height: 380
        color: Theme.card
        Rectangle {
            id: subLine
            objectName: "subLine"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 6
            color: Theme.dicSubLine
        }
        PageHeader {
            title: (Localization.language, Localization.text("DIC_ADD_WORDS"))
            titleColor: Theme.dicName
            subBg.color: "transparent"
            onBack: root.page.GoBack()
        }
        ThemedImage {
            id: searchField
            objectName: "searchField"
            name: "search_field"
            x: 50
            y: 215
            width: 980
            height: 120
            ThemedImage {
                id: searchIcon
                objectName: "searchIcon"
                name: "icon_search"
                x: 36
                width: 60
                height: 60
                anchors.verticalCenter: parent.verticalCenter
            }
            TextInput {
                id: searchText
                objectName: "searchText"
                x: 130
                width: parent.width - 170
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 44
                color: Theme.dicPlaceholder
                clip: true
                maximumLength: 40
                text: root.page ? root.page.searchText : ""
                onTextEdited: root.page.searchText = text
                Text {
                    id: placeHolder
                    objectName: "placeHolder"
                    visible: !parent.text
                    width: parent.width
                    elide: Text.ElideRight
                    font: parent.font
                    color: Theme.dicPlaceholder
                    text: (Localization.language, Localization.text("DIC_SEARCH_PLACEHOLDER"))
                }
            }
        }
    }
    Flickable {
        y: subBg.height
        width: parent.width
        height: parent.height - y
        clip: true
        contentHeight: addWordsList.height + 40
        Column {
            id: addWordsList
            objectName: "addWordsList"
            x: 40
            y: 20
            width: 1000
            Repeater {
                model: root.page ? root.page.rows : []
                delegate: ComposerWordRow {}
            }
        }
    }
}
