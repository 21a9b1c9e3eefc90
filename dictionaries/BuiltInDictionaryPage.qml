import QtQuick
import dictionaries
import ui
import Words.Platform

// The page of one built-in dictionary: its title `dictionaryTitle` and category
// `dictionarySubjectTitle`, the word count `totalWords`, the download control `btnDownload`
// (while there is no copy) or the done mark `cloud`, and the rows in `dictionaryWordList`.
ScreenPanel {
    id: root
    property SubjectDictionaryController page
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
        height: 470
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
        ThemedImage {
            id: btnReturn
            objectName: "btnReturn"
            name: "icon_return"
            x: 30
            y: 45
            width: 110
            height: 110
            MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: root.page.GoBack() }
        }
        Text {
            id: dictionarySubjectTitle
            objectName: "dictionarySubjectTitle"
            x: 170
            y: 70
            width: 740
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 36
            color: Theme.dicSectionDesc
            text: root.page ? root.page.dictionarySubjectTitle : ""
        }
        Text {
            id: dictionaryTitle
            objectName: "dictionaryTitle"
            x: 60
            y: 150
            width: 960
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 52
            font.bold: true
            color: Theme.dicBuiltInTitle
            text: root.page ? root.page.dictionaryTitle : ""
        }
        Text {
            id: totalWords
            objectName: "totalWords"
            x: 60
            y: 330
            font.pixelSize: 40
            color: Theme.dicTotalWords
            text: (Localization.language, Localization.text("DIC_TOTAL_WORDS",
                                                            { "amount": String(root.page ? root.page.totalWords : 0) }))
        }
        ThemedImage {
            id: btnDownload
            objectName: "downloadCloudBtn"
            name: "download_dictionary"
            visible: root.page ? !root.page.copied : false
            x: parent.width - width - 50
            y: 300
            width: 420
            height: 120
            Text {
                id: btnDownloadTxt
                objectName: "btnDownloadTxt"
                x: 130
                width: parent.width - 150
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                font.pixelSize: 40
                font.bold: true
                color: Theme.ink
                text: (Localization.language, Localization.text("DIC_DOWNLOAD"))
            }
            MouseArea { anchors.fill: parent; onClicked: root.page.DownloadDictionary() }
        }
        ThemedImage {
            id: cloud
            objectName: "cloudDone"
            name: "cloud"
            visible: root.page ? root.page.copied : false
            x: parent.width - width - 60
            y: 300
            width: 120
            height: 120
        }
    }
    Flickable {
        y: subBg.height
        width: parent.width
        height: parent.height - y
        clip: true
        contentHeight: dictionaryWordList.height + 40
        Column {
            id: dictionaryWordList
            objectName: "dictionaryWordList"
            x: 40
            y: 20
            width: 1000
            Repeater {
                model: root.page ? root.page.rows : []
                delegate: WordProgressRow {}
            }
        }
    }
    DownloadLayer { page: root.page }
}
