import QtQuick
import hub
import ui
import Words.Platform

// The level and lesson-size page over the settings panel: the level cycler, the split of new
// words by level with its plus and minus buttons and the reset, the three pickers and the
// exercise switches.
ScreenPanel {
    id: root
    property alias page: ctl
    controller: LevelExerciseSettingsController { id: ctl }
    anchors.fill: parent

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
    ThemedImage {
        objectName: "icon_return"
        name: "icon_return"
        x: 40
        y: 215
        width: 90
        height: 90
        MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: ctl.GoBack() }
    }
    Text {
        objectName: "title"
        x: 160
        y: 220
        width: 760
        height: 80
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 36
        font.pixelSize: 60
        font.bold: true
        color: Theme.settingsTitle
        text: (Localization.language, Localization.text("SETTINGS_LEVEL_LINK"))
    }

    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        x: 60
        y: 340
        width: 960
        height: parent.height - y - 40
        clip: true
        contentHeight: content.height + 60
        Column {
            id: content
            width: 960
            spacing: 40

            SettingsSection {
                title: (Localization.language, Localization.text("LEVEL_SECTION_LEVEL"))
                SettingsRow {
                    objectName: "changeLevelBtn"
                    lastRow: true
                    text: (Localization.language, Localization.text("LEVEL_LEARN_LEVEL"))
                    value.objectName: "changeLevelTxt"
                    value.text: ctl.changeLevelTxt
                    onClicked: ctl.SwitchLevel()
                }
            }
            SettingsSection {
                title: (Localization.language, Localization.text("LEVEL_SECTION_SPLIT"))
                Text {
                    objectName: "wordSplitTxt"
                    x: 40
                    width: 880
                    height: 100
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 38
                    color: Theme.levelNumber
                    text: (Localization.language, Localization.text("LEVEL_WORDS_LEFT", { total_left: ctl.totalLeft }))
                }
                Repeater {
                    model: ctl.levels
                    delegate: Item {
                        id: share
                        required property string modelData
                        required property int index
                        width: 960
                        height: 120
                        Text {
                            objectName: "level" + share.modelData
                            x: 40
                            anchors.verticalCenter: parent.verticalCenter
                            font.pixelSize: 42
                            font.bold: true
                            color: Theme.softText
                            text: share.modelData
                        }
                        ThemedImage {
                            objectName: "decreaseBtn" + share.modelData
                            name: "decrease_level_btn"
                            x: 520
                            width: 96
                            height: 96
                            anchors.verticalCenter: parent.verticalCenter
                            opacity: ctl.decreaseUsable[share.index] ? 1 : 0.45
                            MouseArea {
                                anchors.fill: parent
                                enabled: ctl.decreaseUsable[share.index] === true
                                onClicked: ctl.DecreaseWordAmount(share.modelData)
                            }
                        }
                        Text {
                            objectName: "percentage" + share.modelData
                            x: 630
                            width: 150
                            anchors.verticalCenter: parent.verticalCenter
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: 44
                            font.bold: true
                            color: Theme.settingsValue
                            text: ctl.shares[share.index] !== undefined ? ctl.shares[share.index] : ""
                        }
                        ThemedImage {
                            objectName: "increaseBtn" + share.modelData
                            name: "increase_level_btn"
                            x: 800
                            width: 96
                            height: 96
                            anchors.verticalCenter: parent.verticalCenter
                            opacity: ctl.increaseUsable[share.index] ? 1 : 0.45
                            MouseArea {
                                anchors.fill: parent
                                enabled: ctl.increaseUsable[share.index] === true
                                onClicked: ctl.IncreaseWordAmount(share.modelData)
                            }
                        }
                    }
                }
                Item {
                    width: 960
                    height: 150
                    ThemedImage {
                        objectName: "btn_reset_level"
                        name: "btn_reset_level"
                        width: 640
                        height: 110
                        anchors.centerIn: parent
                        Text {
                            objectName: "resetTxt"
                            anchors.centerIn: parent
                            width: parent.width - 40
                            horizontalAlignment: Text.AlignHCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 26
                            elide: Text.ElideRight
                            font.pixelSize: 40
                            font.bold: true
                            color: Theme.levelReset
                            text: (Localization.language, Localization.text("LEVEL_RESET"))
                        }
                        MouseArea { anchors.fill: parent; onClicked: ctl.ResetLevel() }
                    }
                }
            }
            Repeater {
                model: [
                    { picker: "exercise_amount", key: "LEVEL_SECTION_GOAL", amounts: [2, 3, 4, 6] },
                    { picker: "exercise_duration", key: "LEVEL_SECTION_SIZE", amounts: [5, 10, 15, 20] },
                    { picker: "new_words", key: "LEVEL_SECTION_FREQUENCY", amounts: [1, 2, 3, 5] }
                ]
                delegate: SettingsSection {
                    id: pickerSection
                    required property var modelData
                    objectName: modelData.picker
                    title: (Localization.language, Localization.text(modelData.key))
                    Item {
                        width: 960
                        height: 180
                        Row {
                            anchors.centerIn: parent
                            spacing: 24
                            Repeater {
                                model: pickerSection.modelData.amounts
                                delegate: ChoiceTile {
                                    required property int modelData
                                    objectName: pickerSection.modelData.picker + "_" + modelData
                                    pickerName: pickerSection.modelData.picker
                                    amount: modelData
                                }
                            }
                        }
                        Rectangle {
                            objectName: "pickerLine"
                            x: 40
                            width: 880
                            height: 3
                            anchors.bottom: parent.bottom
                            color: Theme.pickerLine
                        }
                    }
                }
            }
            SettingsSection {
                title: (Localization.language, Localization.text("LEVEL_SECTION_TYPES"))
                Repeater {
                    model: [
                        { option: "exerciseTypeAudio", key: "LEVEL_TYPE_AUDIO" },
                        { option: "exerciseTypeRemember", key: "LEVEL_TYPE_REMEMBER" },
                        { option: "exerciseTypePhoto", key: "LEVEL_TYPE_PHOTO" },
                        { option: "show_question_word", key: "LEVEL_QUESTION_WORD" },
                        { option: "exercise_countdown", key: "LEVEL_COUNTDOWN" }
                    ]
                    delegate: SettingsRow {
                        id: typeRow
                        required property var modelData
                        required property int index
                        tappable: false
                        lastRow: index === 4
                        text: (Localization.language, Localization.text(modelData.key))
                        OptionSwitch {
                            objectName: typeRow.modelData.option
                            optionName: typeRow.modelData.option
                            anchors.right: parent.right
                            anchors.rightMargin: 40
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }
        }
    }
}
