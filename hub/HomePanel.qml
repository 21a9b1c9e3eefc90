import QtQuick
import hub
import lesson
import ui
import Words.Platform

// The home panel of the hub: the menu with the study button and the six panel buttons, the date
// line, the day/night toggle and the fix-mistakes button.
ScreenPanel {
    id: homeScene
    objectName: "homeScene"
    property alias home: ctl
    property alias exercisesScene: ctl.exercisesScene
    property alias fakeLessonCountdownScene: ctl.fakeLessonCountdownScene
    property alias dictionariesScene: ctl.dictionariesScene
    property alias leaderboardScene: ctl.leaderboardScene
    property alias progressScene: ctl.progressScene
    property alias settingsScene: ctl.settingsScene
    property alias shopScene: ctl.shopScene
    property alias advertisingController: ctl.advertisingController
    property alias profileHeaderController: ctl.profileHeaderController
    property alias cameraController: ctl.cameraController
    // The mistakes overview of the scene (optional).
    property MistakeListController mistakeList
    anchors.fill: parent
    controller: HomeController { id: ctl; homeScene: ctl }

    Connections {
        target: ctl
        function onScrollToTop() { scrollRect.contentY = 0 }
    }

    ThemedImage {
        id: bg_menu
        objectName: "bg_menu"
        anchors.fill: parent
        name: "bg_menu"
    }

    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        y: 200
        width: parent.width
        height: parent.height - y
        contentHeight: content.height + 80
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: content
            width: scrollRect.width
            height: 1720

            Text {
                id: welcome
                objectName: "welcome"
                x: 60; y: 40
                width: 700
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 40
                font.pixelSize: 58
                font.bold: true
                color: Theme.homeWelcome
                text: (Localization.language, Localization.text("HOME_WELCOME"))
            }
            Text {
                id: date
                objectName: "date"
                x: 60; y: 120
                width: 700
                elide: Text.ElideRight
                font.pixelSize: 40
                color: Theme.homeDate
                textFormat: Text.PlainText
                text: ctl.userDate
            }
            ThemedImage {
                id: mode_btn
                objectName: "mode_btn"
                x: 830; y: 50
                width: 190; height: 100
                name: "bg_daynight"
                ThemedImage {
                    id: mode_icon
                    objectName: "mode_icon"
                    width: 72; height: 72
                    x: Theme.night ? parent.width - width - 14 : 14
                    anchors.verticalCenter: parent.verticalCenter
                    name: Theme.night ? "icon_sun" : "icon_moon"
                }
                MouseArea {
                    objectName: "modeToggle"
                    anchors.fill: parent
                    onClicked: ctl.ChangeMode()
                }
            }

            MenuTile {
                id: meny_start
                objectName: "studySceneBtn"
                imageObjectName: "meny_start"
                titleObjectName: "meny_start_title"
                x: 60; y: 210; width: 960; height: 330
                image: "menu_start"
                titleKey: "HOME_MENU_START"
                titleSize: 60
                titleRoom: 560 // left of the play button
                onClicked: ctl.Navigate("studySceneBtn")
            }
            MenuTile {
                id: menu_daily
                objectName: "exercisesSceneBtn"
                imageObjectName: "menu_daily"
                titleObjectName: "menu_daily_title"
                x: 60; y: 570; width: 470; height: 300
                image: "menu_daily"
                titleKey: "HOME_MENU_DAILY"
                onClicked: ctl.Navigate("exercisesSceneBtn")
            }
            MenuTile {
                id: menu_dicitionary
                objectName: "dictionariesSceneBtn"
                imageObjectName: "menu_dicitionary"
                titleObjectName: "menu_dicitionary_title"
                x: 550; y: 570; width: 470; height: 300
                image: "menu_dictionary"
                titleKey: "FOOTER_DICTIONARIES"
                onClicked: ctl.Navigate("dictionariesSceneBtn")
            }
            MenuTile {
                id: menu_leaderboard
                objectName: "leaderboardSceneBtn"
                imageObjectName: "menu_leaderboard"
                titleObjectName: "menu_leaderboard_title"
                x: 60; y: 900; width: 470; height: 300
                image: "menu_leaderboard"
                titleKey: "HOME_MENU_LEADERBOARD"
                onClicked: ctl.Navigate("leaderboardSceneBtn")
            }
            MenuTile {
                id: menu_progress
                objectName: "progressSceneBtn"
                imageObjectName: "menu_progress"
                titleObjectName: "menu_progress_title"
                x: 550; y: 900; width: 470; height: 300
                image: "menu_progress"
                titleKey: "FOOTER_PROGRESS"
                onClicked: ctl.Navigate("progressSceneBtn")
            }
            MenuTile {
                id: menu_shop
                objectName: "shopSceneBtn"
                imageObjectName: "menu_shop"
                titleObjectName: "menu_shop_title"
                x: 60; y: 1230; width: 710; height: 240
                image: "menu_shop"
                titleKey: "FOOTER_SHOP"
                onClicked: ctl.Navigate("shopSceneBtn")
            }
            MenuTile {
                id: menu_settings
                objectName: "settingsSceneBtn"
                imageObjectName: "menu_settings"
                x: 790; y: 1230; width: 230; height: 240
                image: "menu_settings"
                onClicked: ctl.Navigate("settingsSceneBtn")
            }
            ThemedImage {
                id: fixmistakes_btn
                objectName: "fixmistakes_btn"
                x: (parent.width - width) / 2; y: 1500
                width: 200; height: 200
                name: "fixmistakes"
                visible: ctl.fixMistakesShown
                Text {
                    id: fixmistakes_amount
                    objectName: "fixmistakes_amount"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 128
                    font.pixelSize: 40
                    font.bold: true
                    color: Theme.homeTileTitle
                    text: ctl.fixMistakesAmount
                }
                // The mistakes overview where the scene has one (its fix button starts the lesson,
                // without the heart gate); else the fix-mistakes lesson at once.
                MouseArea {
                    anchors.fill: parent
                    onClicked: homeScene.mistakeList ? homeScene.mistakeList.ShowMistakeList() : ctl.StartMistakeLesson()
                }
            }
        }
    }

}
