import QtQuick
import hub
import ui
import Words.Platform

// The exercises panel of the hub: today's exercise cards with their stars, the all-done
// countdown, the repeat and learn buttons and the tab bar.
ScreenPanel {
    id: exercisesScene
    objectName: "exercisesScene"
    property alias exercisesController: ctl
    property alias exerciseListController: list
    property alias homeScene: ctl.homeScene
    property alias dictionariesScene: ctl.dictionariesScene
    property alias progressScene: ctl.progressScene
    property alias settingsScene: ctl.settingsScene
    property alias shopScene: ctl.shopScene
    property alias fakeLessonCountdownScene: list.fakeLessonCountdownScene
    property alias advertisingController: list.advertisingController
    property alias loadWordsController: list.loadWordsController
    property alias popupRateAppController: list.popupRateAppController
    property alias askRate: list.askRate
    property alias profileHeaderController: list.profileHeaderController
    // The learner's dictionary tiles go here.
    property alias userDictionaryTiles: userDictionaryTiles
    anchors.fill: parent
    controller: ExercisesController { id: ctl; exercisesScene: ctl }

    ExerciseListController {
        id: list
        objectName: "exerciseList"
        exercisesScene: ctl
        exercises: ctl
        popupNewWordsNotDoneYetController: notDoneYet
        popupWaitOneHourController: waitOneHour
        shown: ctl.shown
    }
    Connections {
        target: ctl
        function onScrollToTop() { scrollRect.contentY = 0 }
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        y: 200
        width: parent.width
        height: parent.height - y - 200
        contentHeight: content.height + 60
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            x: 60
            width: 960
            topPadding: 40
            spacing: 30

            Text {
                id: cheeruptMsg
                objectName: "cheeruptMsg"
                width: parent.width
                visible: !list.noExerciseLeftShown
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 40
                color: Theme.cheerUp
                text: (Localization.language, Localization.text("EXERCISES_PROGRESS",
                                                                { total: list.total, done: list.done, left: list.left }))
            }
            Text {
                id: noExerciseLeftMsg
                objectName: "noExerciseLeftMsg"
                width: parent.width
                visible: list.noExerciseLeftShown
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 40
                color: Theme.cheerUp
                text: (Localization.language, Localization.text("EXERCISES_ALL_DONE", { time: list.countdownTime }))
            }
            Column {
                id: exerciseTemplateList
                objectName: "exerciseList"
                spacing: 24
                Repeater {
                    model: list.cards
                    delegate: ExerciseCard {}
                }
            }
            ImageButton {
                id: renewBtn
                objectName: "renewExercises"
                width: 960; height: 130
                name: "btn_renew_exercise"
                text: (Localization.language, Localization.text("EXERCISES_RENEW"))
                label.color: Theme.title
                onClicked: list.ReScheduleExercises()
            }

            // ---- random words: repeat and learn ----
            Rectangle {
                id: studySection
                objectName: "studySection"
                width: parent.width
                height: 430
                radius: 40
                color: Theme.card
                border.width: 3
                border.color: Theme.outline

                Text {
                    objectName: "studyTitle"
                    x: 50; y: 40
                    width: parent.width - 100
                    elide: Text.ElideRight
                    font.pixelSize: 46
                    font.bold: true
                    color: Theme.title
                    text: (Localization.language, Localization.text("EXERCISES_STUDY_TITLE"))
                }
                Text {
                    objectName: "studyDesc"
                    x: 50; y: 110
                    width: parent.width - 100
                    wrapMode: Text.WordWrap
                    font.pixelSize: 34
                    color: Theme.sectionDesc
                    text: (Localization.language, Localization.text("EXERCISES_STUDY_DESC"))
                }
                ImageButton {
                    id: repeatBtn
                    objectName: "repeatBtn"
                    x: 50; y: 250
                    width: 400; height: 130
                    name: "btn_repeat"
                    enabled: ctl.repeatEnabled
                    opacity: 1
                    label.opacity: enabled ? 1 : (Theme.night ? 0.3 : 0.85)
                    text: (Localization.language, Localization.text("EXERCISES_REPEAT"))
                    onClicked: list.StartRepeatWords()
                }
                ThemedImage {
                    objectName: "study_delimeter"
                    x: (parent.width - width) / 2; y: 255
                    width: 8; height: 120
                    name: "study_delimeter"
                }
                ImageButton {
                    id: studyBtn
                    objectName: "studyBtn"
                    x: parent.width - width - 50; y: 250
                    width: 400; height: 130
                    name: "btn_study"
                    enabled: ctl.studyEnabled
                    opacity: 1
                    label.opacity: enabled ? 1 : (Theme.night ? 0.3 : 0.85)
                    text: (Localization.language, Localization.text("EXERCISES_LEARN"))
                    onClicked: list.StartLearnWords()
                }
            }

            Item {
                id: userDictionaryTiles
                objectName: "userDictionaryTiles"
                width: parent.width
                height: childrenRect.height
            }
        }
    }

    Footer {
        id: footer
        tabName: "Exercises"
        onHomeClicked: ctl.Navigate("homeSceneBtn")
        onExercisesClicked: ctl.Navigate("exercisesSceneBtn")
        onDictionariesClicked: ctl.Navigate("dictionariesSceneBtn")
        onProgressClicked: ctl.Navigate("progressSceneBtn")
        onShopClicked: ctl.Navigate("shopSceneBtn")
    }

    // The list's popups sit on the scene itself, so that their cover dims the header too.
    HubPopup {
        objectName: "popupNewWordsNotDoneYet"
        parent: exercisesScene.parent
        popup: PopupNewWordsNotDoneYetController { id: notDoneYet }
        titleKey: "POPUP_NOT_DONE_TITLE"
        text: (Localization.language, Localization.text("POPUP_NOT_DONE_DESC"))
        z: 200 + notDoneYet.stackOrder
        onCloseClicked: notDoneYet.ClosePopup()
    }
    HubPopup {
        objectName: "popupWaitOneHour"
        parent: exercisesScene.parent
        popup: PopupWaitOneHourController { id: waitOneHour }
        titleKey: "POPUP_WAIT_TITLE"
        text: (Localization.language, Localization.text("POPUP_WAIT_DESC", { timeleft: waitOneHour.timeleft }))
        z: 200 + waitOneHour.stackOrder
        onCloseClicked: waitOneHour.ClosePopup()
    }
}
