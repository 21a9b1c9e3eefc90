import QtQuick
import app
import startup
import ui
import Words.Platform

// The "Game" scene: the daily loader first, then the hub (home) or, on the first run, the
// promotion panel that starts the first lesson.
Item {
    id: root
    objectName: "Game"
    anchors.fill: parent

    AudioManagerController {}
    CameraController { Component.onCompleted: SwitchDesign() }

    // ---- home (the hub's first panel) ----
    ScreenPanel {
        id: home
        objectName: "home"
        anchors.fill: parent
        controller: ScreenController {}
        Rectangle { anchors.fill: parent; color: Theme.background }
        Text {
            y: 140
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 64
            font.bold: true
            color: Theme.title
            text: (Localization.language, Localization.text("HOME_TODAY"))
        }
        Column {
            y: 300
            spacing: 30
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: home.visible ? DailyExercises.titles() : []
                delegate: Rectangle {
                    required property var modelData
                    width: 940; height: 170; radius: 30
                    color: Theme.card
                    Text {
                        x: 50; y: 30
                        font.pixelSize: 50; font.bold: true
                        color: Theme.ink
                        text: modelData.title
                    }
                    Text {
                        x: 50; y: 100
                        font.pixelSize: 36
                        color: Theme.muted
                        text: (Localization.language, Localization.text("HOME_EXERCISE_WORDS", { amount: modelData.words }))
                    }
                }
            }
        }
    }

    ScreenPanel {
        id: exercises
        objectName: "exercises"
        anchors.fill: parent
        controller: ScreenController {}
        Rectangle { anchors.fill: parent; color: Theme.background }
    }

    PromoScreen {
        id: promo
        home: home.controller
        fakeLessonCountdownScene: countdown.controller
    }

    // The lesson transition overlay: loads "Lesson" when shown.
    ScreenPanel {
        id: countdown
        objectName: "fakeLessonCountdown"
        anchors.fill: parent
        controller: ScreenController { onShownChanged: if (shown) SceneLoader.LoadScene("Lesson") }
        Rectangle { anchors.fill: parent; color: Theme.background }
    }

    LoadWordsScreen {
        offlineNotice: offlineCtl
        noSpaceNotice: noSpaceCtl
        popupLoadingWordsController: loadingPopupCtl
        promo: promo.controller
        home: home.controller
        exercises: exercises.controller
    }

    ProgressPopup {
        id: loadingPopup
        objectName: "loadingPopup"
        titleKey: "POPUP_LOADING_TITLE"
        descKey: "POPUP_LOADING_DESC"
        popup: PopupLoadingWordsController { id: loadingPopupCtl }
    }
    NoticePanel {
        id: offlineNotice
        objectName: "offlineNotice"
        textKey: "NOTICE_OFFLINE"
        notice: OfflineNoticeController { id: offlineCtl }
        onTapped: offlineCtl.RetryInternetConnection()
    }
    NoticePanel {
        id: noSpaceNotice
        objectName: "noSpaceNotice"
        textKey: "NOTICE_NO_SPACE"
        notice: NoSpaceNoticeController { id: noSpaceCtl }
        onTapped: noSpaceCtl.RetryAction()
    }
}
