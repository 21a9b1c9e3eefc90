import QtQuick
import startup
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
    Rectangle {
        id: homePanel
        objectName: "home"
        anchors.fill: parent
        visible: false
        color: NightMode.isNight() ? "#273241" : "#F7F6FD"
        Text {
            y: 140
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 64
            font.bold: true
            color: "#2EC4C7"
            text: (Localization.language, Localization.text("HOME_TODAY"))
        }
        Column {
            y: 300
            spacing: 30
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                id: exerciseRows
                model: homePanel.visible ? DailyExercises.titles() : []
                delegate: Rectangle {
                    required property var modelData
                    width: 940; height: 170; radius: 30
                    color: NightMode.isNight() ? "#303D4D" : "#FFFFFF"
                    Text {
                        x: 50; y: 30
                        font.pixelSize: 50; font.bold: true
                        color: NightMode.isNight() ? "#E8D6CB" : "#475C98"
                        text: modelData.title
                    }
                    Text {
                        x: 50; y: 100
                        font.pixelSize: 36
                        color: "#A7B3DA"
                        text: (Localization.language, Localization.text("HOME_EXERCISE_WORDS", { amount: modelData.words }))
                    }
                }
            }
        }
    }

    Rectangle {
        id: exercisesPanel
        objectName: "exercises"
        anchors.fill: parent
        visible: false
        color: homePanel.color
    }

    // ---- the first-run promotion panel ----
    Rectangle {
        id: promoPanel
        objectName: "promo"
        anchors.fill: parent
        visible: false
        color: NightMode.isNight() ? "#273241" : "#F7F6FD"
        Text {
            y: 600; width: 900
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 64; font.bold: true
            color: "#2EC4C7"
            text: (Localization.language, Localization.text("PROMO_TITLE"))
        }
        Text {
            y: 800; width: 900
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 44
            color: "#A7B3DA"
            text: (Localization.language, Localization.text("PROMO_TEXT"))
        }
        ImageButton {
            width: 700; height: 160; y: 1400
            anchors.horizontalCenter: parent.horizontalCenter
            source: ResourceImages.themed("btn_round")
            text: (Localization.language, Localization.text("PROMO_START"))
            onClicked: promoCtl.ActivatePromo()
        }
        Text {
            y: 1620
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 40
            color: "#A7B3DA"
            text: (Localization.language, Localization.text("PROMO_LATER"))
            MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: promoCtl.CancelPromo() }
        }
    }
    PromoController {
        id: promoCtl
        panel: promoPanel
        home: homePanel
        fakeLessonCountdownScene: countdown
    }

    // The lesson transition overlay: loads "Lesson" when shown.
    Rectangle {
        id: countdown
        objectName: "fakeLessonCountdown"
        anchors.fill: parent
        visible: false
        color: NightMode.isNight() ? "#273241" : "#F7F6FD"
        onVisibleChanged: if (visible) SceneLoader.LoadScene("Lesson")
    }

    // ---- the daily loader (shown when the scene starts) ----
    Rectangle {
        id: loaderPanel
        objectName: "loadWords"
        anchors.fill: parent
        Image { id: loaderImage; anchors.fill: parent; sourceSize: Qt.size(1080, 1920) }
        Image {
            width: 300; height: 300
            y: 640
            anchors.horizontalCenter: parent.horizontalCenter
            sourceSize: Qt.size(width, height)
            source: ResourceImages.themed("icon_loader")
        }
        Text {
            id: loaderLine1
            y: 1030
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 80; font.bold: true
            text: (Localization.language, Localization.text("LOADER_LINE1"))
        }
        Text {
            id: loaderLine2
            y: 1160; width: 880
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 44
            text: (Localization.language, Localization.text("LOADER_LINE2"))
        }
    }

    ProgressPopup { id: loadingPopup; objectName: "loadingPopup"; titleKey: "POPUP_LOADING_TITLE"; descKey: "POPUP_LOADING_DESC" }
    PopupLoadingWordsController {
        id: loadingPopupCtl
        panel: loadingPopup
        popup: loadingPopup
        bg: loadingPopup.box
        membrane: loadingPopup.membrane
        title: loadingPopup.title
        desc: loadingPopup.desc
        number: loadingPopup.number
        progressAmount: loadingPopup.number
    }

    NoticePanel { id: offlinePanel; objectName: "offlineNotice"; textKey: "NOTICE_OFFLINE"; onTapped: offlineCtl.RetryInternetConnection() }
    OfflineNoticeController {
        id: offlineCtl
        panel: offlinePanel
        message: offlinePanel.message
        bg: offlinePanel.bg
        membrane: offlinePanel.membrane
        desc: offlinePanel.desc
    }
    NoticePanel { id: noSpacePanel; objectName: "noSpaceNotice"; textKey: "NOTICE_NO_SPACE"; onTapped: noSpaceCtl.RetryAction() }
    NoSpaceNoticeController {
        id: noSpaceCtl
        panel: noSpacePanel
        message: noSpacePanel.message
        bg: noSpacePanel.bg
        membrane: noSpacePanel.membrane
        desc: noSpacePanel.desc
    }

    LoadWordsController {
        objectName: "loadWordsCtl"
        panel: loaderPanel
        offlineNotice: offlineCtl
        noSpaceNotice: noSpaceCtl
        popupLoadingWordsController: loadingPopupCtl
        promo: promoPanel
        home: homePanel
        exercises: exercisesPanel
        bg: loaderPanel
        loader: loaderImage
        line1: loaderLine1
        line2: loaderLine2
    }
}
