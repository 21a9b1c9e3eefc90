import QtQuick
import startup
import ui

// The native-language list of the settings panel: it only changes the language. Hidden until
// the settings panel shows it; it rebuilds its rows each time it is shown.
LanguageListPanel {
    id: root
    property alias settingsController: ctl.settingsController
    list: ChangeLanguageController { id: ctl }
    continueButton.objectName: "changeLanguageContinue"
    continueButton.y: 1620
    onContinueClicked: ctl.Continue()
}
