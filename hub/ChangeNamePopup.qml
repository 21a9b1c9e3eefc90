import QtQuick
import hub
import ui
import Words.Platform

// The name popup of the settings panel: a dimmed cover, a box with the title, the input field
// `userNameInputField`, and the save and cancel buttons. `settings` is the settings panel's
// controller, which fills the field and stores the typed name.
ScreenPanel {
    id: root
    property SettingsController settings
    property alias popup: ctl
    property alias inputField: userNameInputField
    controller: PopupChangeNameController { id: ctl }
    anchors.fill: parent
    opacity: 0

    Connections {
        target: ctl
        function onFadeIn() { fadeOut.stop(); fadeIn.restart() }
        function onFadeOut() { fadeIn.stop(); fadeOut.restart() }
    }
    Connections {
        target: root.settings
        function onUserNameInputFieldChanged() { userNameInputField.text = root.settings.userNameInputField }
    }
    NumberAnimation {
        id: fadeIn
        target: root; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCirc
    }
    NumberAnimation {
        id: fadeOut
        target: root; property: "opacity"; to: 0; duration: 350; easing.type: Easing.OutCirc
        onFinished: ctl.FadeOutFinished()
    }

    Rectangle {
        objectName: "membrane"
        anchors.fill: parent
        color: Theme.membrane
        MouseArea { anchors.fill: parent }
    }
    ThemedImage {
        objectName: "bg"
        name: "bg_popup"
        width: 860
        height: 560
        anchors.centerIn: parent

        Text {
            objectName: "title"
            y: 60
            width: parent.width - 100
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 52
            font.bold: true
            color: Theme.popupTitle
            text: (Localization.language, Localization.text("SETTINGS_CHANGE_NAME"))
        }
        ThemedImage {
            objectName: "inputField"
            name: "search_field"
            x: 60
            y: 200
            width: parent.width - 120
            height: 130
            TextInput {
                id: userNameInputField
                objectName: "userNameInputField"
                anchors.fill: parent
                anchors.leftMargin: 40
                anchors.rightMargin: 40
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                maximumLength: 40
                font.pixelSize: 44
                color: Theme.nameInput
            }
            Text {
                anchors.fill: userNameInputField
                verticalAlignment: Text.AlignVCenter
                visible: userNameInputField.text.length === 0
                font.pixelSize: 44
                color: Theme.nameInput
                text: (Localization.language, Localization.text("SETTINGS_NAME_PLACEHOLDER"))
            }
        }
        TextButton {
            objectName: "cancelBtn"
            x: 120
            y: 420
            width: 280
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 46
            color: Theme.link
            text: (Localization.language, Localization.text("SETTINGS_CANCEL"))
            onClicked: if (root.settings) root.settings.ClosePopup(ctl)
        }
        TextButton {
            objectName: "saveBtn"
            x: parent.width - 400
            y: 420
            width: 280
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 46
            font.bold: true
            color: Theme.link
            text: (Localization.language, Localization.text("SETTINGS_SAVE"))
            onClicked: if (root.settings) root.settings.UpdateUserName(userNameInputField.text)
        }
    }
}
