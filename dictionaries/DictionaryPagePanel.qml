import QtQuick
import dictionaries
import ui
import Words.Platform

// The page of one learner dictionary: the title `dictionaryTitle2`, the name `dictionaryTitle`,
// the count `totalWords`, the buttons `btnRepeatWords`, `btnStudyWords`, `btnEditWords`,
// `btnDelete`, the rows in `dictionaryWordList` and the delete popup.
ScreenPanel {
    id: root
    property DictionaryController page
    controller: page
    anchors.fill: parent

    Binding { target: root.page; property: "deleteDictionaryPopup"; value: deleteCtl; when: root.page !== null }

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
        height: 640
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
            id: dictionaryTitle2
            objectName: "dictionaryTitle2"
            x: 170
            y: 70
            width: 740
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 50
            font.bold: true
            color: Theme.dicPageTitle
            text: (Localization.language, Localization.text("DIC_PAGE_TITLE"))
        }
        ThemedImage {
            id: btnDelete
            objectName: "btnDelete"
            name: "icon_delete"
            x: parent.width - width - 30
            y: 45
            width: 110
            height: 110
            MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: root.page.DeleteDictionaryAskQuestion() }
        }
        Text {
            id: dicName
            objectName: "dicName"
            x: 60
            y: 200
            font.pixelSize: 36
            color: Theme.dicLabel
            text: (Localization.language, Localization.text("DIC_NAME_LABEL"))
        }
        Text {
            id: dictionaryTitle
            objectName: "dictionaryTitle"
            x: 60
            y: 250
            width: 960
            elide: Text.ElideRight
            textFormat: Text.PlainText
            font.pixelSize: 56
            font.bold: true
            color: Theme.dicName
            text: root.page ? root.page.dictionaryTitle : ""
        }
        Text {
            id: dicWordAmount
            objectName: "dicWordAmount"
            x: 60
            y: 350
            font.pixelSize: 36
            color: Theme.dicLabel
            text: (Localization.language, Localization.text("DIC_TOTAL_WORDS",
                                                            { "amount": String(root.page ? root.page.totalWords : 0) }))
        }
        ImageButton {
            id: btnEditWords
            objectName: "btnEditWords"
            name: "btn_edit_dic"
            anchors.right: parent.right
            anchors.rightMargin: 60
            y: 330
            width: 300
            height: 90
            label.objectName: "btnEditWordsTxt"
            label.font.pixelSize: 36
            label.color: Theme.dicEditText
            text: (Localization.language, Localization.text("DIC_EDIT"))
            onClicked: root.page.EditDictionary()
        }
        Row {
            x: 60
            y: 460
            spacing: 40
            ImageButton {
                id: btnRepeatWords
                objectName: "btnRepeatWords"
                name: "btn_repeat"
                width: 460
                height: 130
                opacity: 1
                enabled: root.page ? root.page.repeatBtn : false
                label.objectName: "btnRepeatWordsTxt"
                label.font.pixelSize: 44
                label.color: Theme.dicStudyText
                label.opacity: enabled ? 1 : (Theme.night ? 0.3 : 0.85)
                text: (Localization.language, Localization.text("DIC_REPEAT"))
                onClicked: root.page.StartRepeatDictionary()
            }
            ImageButton {
                id: btnStudyWords
                objectName: "btnStudyWords"
                name: "btn_study"
                width: 460
                height: 130
                opacity: 1
                enabled: root.page ? root.page.studyBtn : false
                label.objectName: "btnStudyWordsTxt"
                label.font.pixelSize: 44
                label.color: Theme.dicStudyText
                label.opacity: enabled ? 1 : (Theme.night ? 0.3 : 0.85)
                text: (Localization.language, Localization.text("DIC_LEARN"))
                onClicked: root.page.StartLearnDictionary()
            }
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
    ConfirmPopup {
        id: deleteDictionaryPopup
        objectName: "deleteDictionaryPopup"
        popup: PopupDictionaryDeleteController { id: deleteCtl }
        titleKey: "DIC_DELETE_TITLE"
        descKey: "DIC_DELETE_DESC"
        actionKey: "DIC_DELETE"
        onAction: root.page.DeleteDictionary()
        onCancel: root.page.ClosePopup(deleteCtl)
        onDismissed: root.page.ClosePopup(deleteCtl)
    }
}
