import QtQuick
import hub
import ui
import Words.Platform

// The settings panel of the hub: the learner's name with its popup, the media re-sync, the voice,
// pronunciation and language, the level page, the sound, reminder and night-mode switches, the
// write-to-us link and the tab bar. The scene binds the other panels, the language list, the
// popups and notices it shares, and the camera that night mode re-skins at once (with the panel's
// own tab bar).
ScreenPanel {
    id: root
    property alias settings: ctl
    property ScreenController homeScene
    property ScreenController exercisesScene
    property ScreenController dictionariesScene
    property ScreenController progressScene
    property ScreenController shopScene
    property PopupRateAppController popupRateAppController
    property OfflineNoticeController offlineNotice
    property NoSpaceNoticeController noSpaceNotice
    property PopupLoadingWordsController popupLoadingWordsController
    property QtObject cameraController
    property alias levelExerciseSettingsPage: levelPage.page
    property alias popupChangeName: namePopup.popup
    // The native-language list (startup's ChangeLanguagePanel, whose settingsController is `settings`).
    property ScreenController changeLanguagePanel
    anchors.fill: parent

    controller: SettingsController {
        id: ctl
        homeScene: root.homeScene
        exercisesScene: root.exercisesScene
        dictionariesScene: root.dictionariesScene
        progressScene: root.progressScene
        shopScene: root.shopScene
        popupRateAppController: root.popupRateAppController
        offlineNotice: root.offlineNotice
        noSpaceNotice: root.noSpaceNotice
        popupLoadingWordsController: root.popupLoadingWordsController
        levelExerciseSettingsPage: levelPage.page
        popupChangeName: namePopup.popup
        changeLanguagePanel: root.changeLanguagePanel
    }
    Connections {
        target: ctl
        function onShownChanged() { if (ctl.shown) scrollRect.contentY = 0 }
    }

    Rectangle {
        objectName: "bg"
        anchors.fill: parent
        color: Theme.background
        MouseArea { anchors.fill: parent }
    }

    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        x: 60
        y: 200
        width: 960
        height: footer.y - y
        clip: true
        contentHeight: content.height + 60
        Column {
            id: content
            width: 960
            spacing: 40

            Text {
                objectName: "title"
                width: 960
                height: 90
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 36
                font.pixelSize: 64
                font.bold: true
                color: Theme.settingsTitle
                text: (Localization.language, Localization.text("SETTINGS_TITLE"))
            }
            SettingsSection {
                objectName: "profileSection"
                Item {
                    width: 960
                    height: 230
                    ThemedImage {
                        objectName: "default_avatar_big"
                        name: "default_avatar_big"
                        x: 40
                        width: 170
                        height: 170
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        id: userName
                        objectName: "userName"
                        x: 250
                        width: 560
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        font.pixelSize: 54
                        font.bold: true
                        color: Theme.settingsName
                        // The learner's own text: never read as markup.
                        textFormat: Text.PlainText
                        text: ctl.userName
                    }
                    ThemedImage {
                        objectName: "icon_pencil"
                        name: "icon_pencil"
                        x: 840
                        width: 80
                        height: 80
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    MouseArea {
                        objectName: "changeNameBtn"
                        anchors.fill: parent
                        onClicked: ctl.ShowPopupChangeName()
                    }
                }
                Item {
                    width: 960
                    height: 200
                    ThemedImage {
                        objectName: "btn_sync"
                        name: "btn_sync"
                        x: 40
                        width: 880
                        height: 160
                        anchors.verticalCenter: parent.verticalCenter
                        Text {
                            objectName: "syncTxt"
                            x: 150
                            y: 26
                            width: parent.width - 190
                            elide: Text.ElideRight
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 28
                            font.pixelSize: 42
                            font.bold: true
                            color: Theme.ink
                            text: (Localization.language, Localization.text("SETTINGS_SYNC"))
                        }
                        Text {
                            objectName: "syncSubTxt"
                            x: 150
                            y: 90
                            width: parent.width - 190
                            elide: Text.ElideRight
                            font.pixelSize: 32
                            color: Theme.settingsSubText
                            text: (Localization.language, Localization.text("SETTINGS_SYNC_DESC"))
                        }
                        MouseArea {
                            objectName: "syncBtn"
                            anchors.fill: parent
                            onClicked: ctl.SyncMedia()
                        }
                    }
                }
            }
            SettingsSection {
                objectName: "learningSection"
                title: (Localization.language, Localization.text("SETTINGS_SECTION_LEARNING"))
                SettingsRow {
                    objectName: "voiceBtn"
                    text: (Localization.language, Localization.text("SETTINGS_VOICE"))
                    value.objectName: "gameVoice"
                    value.text: ctl.gameVoice
                    onClicked: ctl.ChangeGameVoice()
                }
                SettingsRow {
                    objectName: "pronunciationBtn"
                    text: (Localization.language, Localization.text("SETTINGS_PRONUNCIATION"))
                    value.objectName: "gamePronunciation"
                    value.text: ctl.gamePronunciation
                    onClicked: ctl.ChangeGamePronunciation()
                }
                SettingsRow {
                    objectName: "languageBtn"
                    text: (Localization.language, Localization.text("SETTINGS_LANGUAGE"))
                    value.objectName: "currentGameLanguage"
                    value.text: ctl.currentGameLanguage
                    value.anchors.rightMargin: 150
                    value.width: 260
                    onClicked: ctl.ChangeGameLanguage()
                    Image {
                        objectName: "flag"
                        anchors.right: parent.right
                        anchors.rightMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                        width: 90
                        height: 64
                        sourceSize.width: Math.ceil(width * Theme.pictureScale)
                        sourceSize.height: Math.ceil(height * Theme.pictureScale)
                        source: ctl.flag ? Theme.url("Images/" + ctl.flag) : ""
                    }
                }
                SettingsRow {
                    objectName: "levelSettingsBtn"
                    text: (Localization.language, Localization.text("SETTINGS_LEVEL_LINK"))
                    onClicked: ctl.ShowLevelExerciseSettings()
                    ThemedImage {
                        objectName: "icon_return"
                        name: "icon_return"
                        anchors.right: parent.right
                        anchors.rightMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60
                        height: 60
                        rotation: 180
                    }
                }
                SettingsRow {
                    lastRow: true
                    tappable: false
                    text: (Localization.language, Localization.text("SETTINGS_SOUND"))
                    OptionSwitch {
                        objectName: "mute"
                        optionName: "mute"
                        anchors.right: parent.right
                        anchors.rightMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
            SettingsSection {
                objectName: "remindersSection"
                title: (Localization.language, Localization.text("SETTINGS_SECTION_REMINDERS"))
                Repeater {
                    model: [
                        { option: "remind_exercises", key: "SETTINGS_REMIND_EXERCISES" },
                        { option: "remind_morning", key: "SETTINGS_REMIND_MORNING" },
                        { option: "remind_daytime", key: "SETTINGS_REMIND_DAYTIME" },
                        { option: "remind_evening", key: "SETTINGS_REMIND_EVENING" },
                        { option: "remind_weekly", key: "SETTINGS_REMIND_WEEKLY" }
                    ]
                    delegate: SettingsRow {
                        id: reminderRow
                        required property var modelData
                        required property int index
                        tappable: false
                        lastRow: index === 4
                        text: (Localization.language, Localization.text(modelData.key))
                        OptionSwitch {
                            objectName: reminderRow.modelData.option
                            optionName: reminderRow.modelData.option
                            anchors.right: parent.right
                            anchors.rightMargin: 40
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
            SettingsSection {
                objectName: "appSection"
                title: (Localization.language, Localization.text("SETTINGS_SECTION_APP"))
                SettingsRow {
                    tappable: false
                    text: (Localization.language, Localization.text("SETTINGS_NIGHT_MODE"))
                    OptionSwitch {
                        objectName: "nightmode"
                        optionName: "nightmode"
                        cameraController: root.cameraController
                        footerController: footer.footerController
                        settingsController: ctl
                        anchors.right: parent.right
                        anchors.rightMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
                SettingsRow {
                    objectName: "writeDevelopersBtn"
                    lastRow: true
                    text: (Localization.language, Localization.text("SETTINGS_WRITE_US"))
                    onClicked: ctl.WriteDevelopers()
                    ThemedImage {
                        objectName: "icon_email"
                        name: "icon_email"
                        anchors.right: parent.right
                        anchors.rightMargin: 40
                        anchors.verticalCenter: parent.verticalCenter
                        width: 80
                        height: 80
                    }
                }
            }
        }
    }

    Footer {
        id: footer
        tabName: ""
        z: 0
        onHomeClicked: ctl.OpenHome()
        onExercisesClicked: ctl.OpenExercises()
        onDictionariesClicked: ctl.OpenDictionaries()
        onProgressClicked: ctl.OpenProgress()
        onShopClicked: ctl.OpenShop()
    }

    LevelSettingsPage {
        id: levelPage
        objectName: "levelExerciseSettingsPage"
    }
    ChangeNamePopup {
        id: namePopup
        settings: ctl
    }
}
