import QtQuick
import startup
import ui
import Words.Platform

// The first-run native-language list, with Continue (to the level choice) and the skip button
// (straight to registration).
LanguageListPanel {
    id: root
    objectName: "selectLanguage"
    property alias testController: ctl.testController
    property alias registerFakeEmail: ctl.registerFakeEmail
    list: SelectLanguageController { id: ctl; objectName: "languageCtl" }
    continueButton.objectName: "languageContinue"
    onContinueClicked: ctl.Continue()

    TextButton {
        objectName: "skipTest"
        y: 1780
        anchors.horizontalCenter: parent.horizontalCenter
        text: (Localization.language, Localization.text("LANGUAGE_SKIP_TEST"))
        onClicked: ctl.SkipTestContinue()
    }
}
