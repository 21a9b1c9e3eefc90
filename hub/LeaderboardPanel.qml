import QtQuick
import hub
import ui
import Words.Platform

// The leaderboard panel, reached from the home menu: the logo, the rows of the word server's
// ranking (rank, avatar, name, streak, crowns, XP) and the tab bar. The scene binds the other
// panels and the offline notice.
ScreenPanel {
    id: root
    property alias leaderboard: ctl
    property alias leaderList: list
    property ScreenController homeScene
    property ScreenController exercisesScene
    property ScreenController dictionariesScene
    property ScreenController progressScene
    property ScreenController settingsScene
    property ScreenController shopScene
    property OfflineNoticeController offlineNotice
    anchors.fill: parent

    controller: LeaderboardController {
        id: ctl
        leaderList: list
        homeScene: root.homeScene
        exercisesScene: root.exercisesScene
        dictionariesScene: root.dictionariesScene
        progressScene: root.progressScene
        settingsScene: root.settingsScene
        shopScene: root.shopScene
    }
    LeaderListController {
        id: list
        offlineNotice: root.offlineNotice
    }
    Connections {
        target: ctl
        function onScrollToTop() { scrollRect.contentY = 0 }
    }

    Rectangle {
        objectName: "background"
        anchors.fill: parent
        color: Theme.background
        MouseArea { anchors.fill: parent }
    }
    Rectangle {
        id: bg
        objectName: "bg"
        x: 40
        y: 200
        width: 1000
        height: footer.y - y - 30
        radius: 40
        color: Theme.card
        border.color: Theme.outline
        border.width: 3

        ThemedImage {
            objectName: "logo"
            name: "leaderboard"
            y: 30
            width: 420
            height: 210
            anchors.horizontalCenter: parent.horizontalCenter
        }
        Text {
            objectName: "title"
            y: 250
            width: parent.width - 80
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.pixelSize: 58
            font.bold: true
            color: Theme.settingsTitle
            text: (Localization.language, Localization.text("LEADERBOARD_TITLE"))
        }
        Flickable {
            id: scrollRect
            objectName: "scrollRect"
            x: 20
            y: 350
            width: parent.width - 40
            height: parent.height - y - 20
            clip: true
            contentHeight: rows.height
            Column {
                id: rows
                objectName: "leaderList"
                width: scrollRect.width
                Repeater {
                    model: list.leaderList
                    delegate: LeaderRow {}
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
}
