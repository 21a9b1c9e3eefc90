import QtQuick
import dictionaries
import ui
import Words.Platform

// The create and edit pages: the header with Cancel `cancelTxt` and Save `saveTxt`, the name
// label `dicName` over the field `dictionaryInputField` with its `placeHolder` and `underline`,
// the count `dicWordAmount`, the button `btnAddWords`, the rows in `dictionaryWordList`, the
// leave-without-save popup and the download layer.
ScreenPanel {
    id: root
    property DictionaryComposerPage page
    property string titleKey
    property color cancelColor: Theme.dicCancel
    property color saveColor: Theme.dicSave
    controller: page
    anchors.fill: parent

    Binding { target: root.page; property: "popupLeaveWithoutSave"; value: leaveCtl; when: root.page !== null }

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
        height: 620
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
        TextButton {
            id: cancelTxt
            objectName: "cancelTxt"
            x: 50
            y: 70
            font.pixelSize: 42
            font.bold: true
            color: root.cancelColor
            text: (Localization.language, Localization.text("POPUP_RELOAD_CANCEL"))
            onClicked: root.page.ShowPopupLeaveWithoutSave()
        }
        Text {
            id: pageTitle
            objectName: "pageTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 66
            width: 480
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 48
            font.bold: true
            color: Theme.dicPageTitle
            text: (Localization.language, Localization.text(root.titleKey))
        }
        TextButton {
            id: saveTxt
            objectName: "saveTxt"
            anchors.right: parent.right
            anchors.rightMargin: 50
            y: 70
            font.pixelSize: 42
            font.bold: true
            color: root.saveColor
            text: (Localization.language, Localization.text("POPUP_RELOAD_SAVE"))
            onClicked: root.page.SaveDictionary()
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
        TextInput {
            id: dictionaryInputField
            objectName: "dictionaryInputField"
            x: 60
            y: 256
            width: 960
            font.pixelSize: 54
            font.bold: true
            color: Theme.dicValue
            maximumLength: 60
            clip: true
            text: root.page ? root.page.dictionaryInputField : ""
            onTextEdited: root.page.dictionaryInputField = text
            Text {
                id: placeHolder
                objectName: "placeHolder"
                visible: !parent.text
                font: parent.font
                color: Theme.dicPlaceholder
                text: (Localization.language, Localization.text("DIC_NAME_PLACEHOLDER"))
            }
        }
        Rectangle {
            id: underline
            objectName: "underline"
            x: 60
            y: 336
            width: 960
            height: 3
            color: Theme.dicUnderline
        }
        Text {
            id: dicWordAmount
            objectName: "dicWordAmount"
            x: 60
            y: 400
            font.pixelSize: 36
            color: Theme.dicLabel
            text: (Localization.language, Localization.text("DIC_WORDS_LABEL"))
        }
        Text {
            id: amount
            objectName: "amount"
            x: 60
            y: 450
            font.pixelSize: 54
            font.bold: true
            color: Theme.dicValue
            text: root.page ? String(root.page.totalWords) : "0"
        }
        ImageButton {
            id: btnAddWords
            objectName: "btnAddWords"
            name: "btn_add_words"
            anchors.right: parent.right
            anchors.rightMargin: 60
            y: 420
            width: 420
            height: 110
            label.objectName: "btnAddWordsTxt"
            label.font.pixelSize: 38
            label.color: Theme.dicEditText
            text: (Localization.language, Localization.text("DIC_ADD_WORDS"))
            onClicked: root.page.ShowAddNewWordsPage()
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
                delegate: ComposerWordRow {}
            }
        }
    }
    ConfirmPopup {
        id: popupLeaveWithoutSave
        objectName: "popupLeaveWithoutSave"
        popup: PopupLeaveDictionaryController { id: leaveCtl }
        titleKey: "DIC_LEAVE_TITLE"
        descKey: "DIC_LEAVE_DESC"
        actionKey: "POPUP_RELOAD_SAVE"
        cancelKey: "DIC_LEAVE"
        onAction: root.page.SaveDictionary()
        onCancel: root.page.GoBack()
        onDismissed: root.page.ClosePopup(leaveCtl)
    }
    DownloadLayer { page: root.page }
}
