import QtQuick
import app
import hub
import startup
import ui
import Words.Platform

// The "Game" scene: the daily loader first, then the hub (home) or, on the first run, the
// promotion panel that starts the first lesson. The hub's panels are siblings; one shows at a
// time under the profile header, and the overlays (ad offer, countdown, loader, popups) above.
Item {
    id: root
    objectName: "Game"
    anchors.fill: parent

    AudioManagerController {}
    CameraController { id: camera; Component.onCompleted: SwitchDesign() }

    // ---- the hub's panels ----
    HomePanel {
        id: homeScene
        exercisesScene: exercisesScene.controller
        fakeLessonCountdownScene: countdown.controller
        dictionariesScene: dictionariesScene.controller
        leaderboardScene: leaderboardScene.controller
        progressScene: progressScene.controller
        settingsScene: settingsScene.controller
        shopScene: shopScene.controller
        advertisingController: advertising.controller
        profileHeaderController: header.header
        cameraController: camera
    }

    ExercisesPanel {
        id: exercisesScene
        homeScene: homeScene.controller
        dictionariesScene: dictionariesScene.controller
        progressScene: progressScene.controller
        settingsScene: settingsScene.controller
        shopScene: shopScene.controller
        fakeLessonCountdownScene: countdown.controller
        advertisingController: advertising.controller
        loadWordsController: loadWords.controller
        profileHeaderController: header.header
    }

    // The panels of the dictionaries, the leaderboard, the progress, the settings and the shop
    // take these places; each leads back through its tab bar.
    component PlaceholderPanel: ScreenPanel {
        id: placeholder
        property string tabName
        anchors.fill: parent
        controller: ScreenController {}
        Rectangle { anchors.fill: parent; color: Theme.background }
        Footer {
            id: placeholderFooter
            tabName: placeholder.tabName
            onHomeClicked: placeholderFooter.footerController.Switch(placeholder.controller, homeScene.controller)
            onExercisesClicked: placeholderFooter.footerController.Switch(placeholder.controller, exercisesScene.controller)
            onDictionariesClicked: placeholderFooter.footerController.Switch(placeholder.controller, dictionariesScene.controller)
            onProgressClicked: placeholderFooter.footerController.Switch(placeholder.controller, progressScene.controller)
            onShopClicked: placeholderFooter.footerController.Switch(placeholder.controller, shopScene.controller)
        }
    }
    PlaceholderPanel { id: dictionariesScene; objectName: "dictionariesScene"; tabName: "Dictionaries" }
    PlaceholderPanel { id: leaderboardScene; objectName: "leaderboardScene" }
    PlaceholderPanel { id: progressScene; objectName: "progressScene"; tabName: "Progress" }
    PlaceholderPanel { id: settingsScene; objectName: "settingsScene" }
    PlaceholderPanel { id: shopScene; objectName: "shopScene"; tabName: "Shop" }

    // The header sits on whichever hub panel shows.
    ProfileHeader {
        id: header
        exerciseListController: exercisesScene.exerciseListController
        controller.shown: homeScene.visible || exercisesScene.visible || dictionariesScene.visible
                          || leaderboardScene.visible || progressScene.visible || settingsScene.visible
                          || shopScene.visible
    }

    // The advertising overlay of the ad offer before a study takes this place.
    ScreenPanel {
        id: advertising
        objectName: "advertisingOverlay"
        anchors.fill: parent
        controller: ScreenController {}
    }

    PromoScreen {
        id: promo
        home: homeScene.controller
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
        id: loadWords
        offlineNotice: offlineCtl
        noSpaceNotice: noSpaceCtl
        popupLoadingWordsController: loadingPopupCtl
        promo: promo.controller
        home: homeScene.controller
        exercises: exercisesScene.controller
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
