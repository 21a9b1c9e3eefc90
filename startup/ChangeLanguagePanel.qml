import QtQuick
import Words.Platform
import startup

// The native-language list of the settings panel: a title, one row per language and Continue.
// Hidden until the settings panel shows it; it rebuilds its rows each time it is shown.
Rectangle {
    id: root
    property alias controller: ctl
    property alias settingsController: ctl.settingsController
    property alias continueButton: continueBtn
    property alias languageList: rows
    anchors.fill: parent
    visible: false

    Text {
        id: title
        y: 110
        width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 62
        font.bold: true
        text: (Localization.language, Localization.text("LANGUAGE_TITLE"))
    }
    Flickable {
        x: (root.width - width) / 2
        y: 280
        width: 960
        height: 1260
        clip: true
        contentHeight: rows.height
        Column { id: rows; width: 960 }
    }
    ImageButton {
        id: continueBtn
        objectName: "changeLanguageContinue"
        width: 700
        height: 160
        y: 1620
        anchors.horizontalCenter: parent.horizontalCenter
        enabled: false
        text: (Localization.language, Localization.text("LANGUAGE_CONTINUE"))
        onClicked: ctl.Continue()
    }
    // Taps on the list do not reach what lies under the panel.
    MouseArea {
        anchors.fill: parent
        z: -1
    }

    Component { id: rowTemplate; LanguageRow {} }
    ChangeLanguageController {
        id: ctl
        panel: root
        languageList: rows
        rowTemplate: rowTemplate
        bg: root
        continueBtnBg: continueBtn
        continueBtnTxt: continueBtn.label
        selectLanguageTxt: title
    }
}
