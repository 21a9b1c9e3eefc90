import QtQuick
import startup
import ui
import Words.Platform

// The look both native-language lists share: the background `bg`, the title
// `selectLanguageTxt`, one row per language in `languageList` and the Continue button
// `continueBtnBg` with its text `continueBtnTxt`, for the language list controller `list`.
ScreenPanel {
    id: root
    property LanguageListController list
    controller: list
    property alias continueButton: continueBtnBg
    property alias languageList: languageList
    signal continueClicked()
    anchors.fill: parent

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: Theme.background
        // Taps on the list do not reach what lies under the panel.
        MouseArea { anchors.fill: parent }
    }
    Text {
        id: selectLanguageTxt
        objectName: "selectLanguageTxt"
        y: 110
        width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 62
        font.bold: true
        color: Theme.title
        text: (Localization.language, Localization.text("LANGUAGE_TITLE"))
    }
    Flickable {
        x: (root.width - width) / 2
        y: 280
        width: 960
        height: 1260
        clip: true
        contentHeight: languageList.height
        Column {
            id: languageList
            objectName: "languageList"
            width: 960
            Repeater {
                model: root.list ? root.list.rows : []
                delegate: LanguageRow {}
            }
        }
    }
    ImageButton {
        id: continueBtnBg
        objectName: "continueBtnBg"
        width: 700
        height: 160
        y: 1580
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_round"
        enabled: root.list ? root.list.continueEnabled : false
        label.objectName: "continueBtnTxt"
        text: (Localization.language, Localization.text("LANGUAGE_CONTINUE"))
        onClicked: root.continueClicked()
    }
}
