import QtQuick
import dictionaries
import ui
import Words.Platform

// The built-in dictionaries of one category: the header with the category's name
// `subjectTitle`, the section header (`sectionBg1`, `sectionTitle1`, `sectionDesc1`) and one row
// per dictionary in `subjectDictionariesList`.
ScreenPanel {
    id: root
    property SubjectDictionariesListController list
    controller: list
    anchors.fill: parent

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: Theme.background
        MouseArea { anchors.fill: parent }
    }
    PageHeader {
        id: header
        objectName: "subjectTitle"
        title: root.list ? root.list.subjectTitle : ""
        onBack: root.list.GoBack()
    }
    Flickable {
        id: scroll
        objectName: "scrollRect"
        y: header.height
        width: parent.width
        height: parent.height - y
        clip: true
        contentHeight: content.height + 60
        Column {
            id: content
            x: 40
            y: 30
            width: 1000
            spacing: 20
            Rectangle {
                id: sectionBg1
                objectName: "sectionBg1"
                width: 1000
                // the title and two lines of description
                height: 224
                radius: 40
                color: Theme.card
                border.color: Theme.outline
                border.width: 3
                Text {
                    id: sectionTitle1
                    objectName: "sectionTitle1"
                    x: 50
                    y: 36
                    width: 900
                    elide: Text.ElideRight
                    font.pixelSize: 48
                    font.bold: true
                    color: Theme.title
                    text: (Localization.language, Localization.text("DIC_CATEGORY_TITLE"))
                }
                Text {
                    id: sectionDesc1
                    objectName: "sectionDesc1"
                    x: 50
                    y: 108
                    width: 900
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    font.pixelSize: 34
                    color: Theme.dicSectionDesc
                    text: (Localization.language, Localization.text("DIC_CATEGORY_DESC"))
                }
            }
            Column {
                id: subjectDictionariesList
                objectName: "subjectDictionariesList"
                width: 1000
                Repeater {
                    model: root.list ? root.list.rows : []
                    delegate: CategoryListRow {}
                }
            }
        }
    }
}
