import QtQuick
import app
import dictionaries
import hub
import lesson
import rewards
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
        advertisingController: advertising.advertising
        profileHeaderController: header.header
        cameraController: camera
        mistakeList: mistakesOverview.mistakes
    }

    ExercisesPanel {
        id: exercisesScene
        homeScene: homeScene.controller
        dictionariesScene: dictionariesScene.controller
        progressScene: progressScene.controller
        settingsScene: settingsScene.controller
        shopScene: shopScene.controller
        fakeLessonCountdownScene: countdown.controller
        advertisingController: advertising.advertising
        loadWordsController: loadWords.controller
        popupRateAppController: rateApp.popup
        askRate: rateApp.popup.askRate
        profileHeaderController: header.header
    }

    DictionariesPanel {
        id: dictionariesScene
        objectName: "dictionariesScene"
        homeScene: homeScene.controller
        exercisesScene: exercisesScene.controller
        progressScene: progressScene.controller
        settingsScene: settingsScene.controller
        shopScene: shopScene.controller
    }
    LeaderboardPanel {
        id: leaderboardScene
        objectName: "leaderboardScene"
        homeScene: homeScene.controller
        exercisesScene: exercisesScene.controller
        dictionariesScene: dictionariesScene.controller
        progressScene: progressScene.controller
        settingsScene: settingsScene.controller
        shopScene: shopScene.controller
        offlineNotice: offlineCtl
    }
    ProgressPanel {
        id: progressScene
        homeScene: homeScene.controller
        exercisesScene: exercisesScene.controller
        dictionariesScene: dictionariesScene.controller
        shopScene: shopScene.controller
        premiumTestHistory: testHistory.premiumTestHistory
    }
    TestHistoryPanel { id: testHistory; premiumTest: progressTest.premiumTest }
    ProgressTestScreen { id: progressTest; premiumTestHistory: testHistory.premiumTestHistory }
    SettingsPanel {
        id: settingsScene
        objectName: "settingsScene"
        homeScene: homeScene.controller
        exercisesScene: exercisesScene.controller
        dictionariesScene: dictionariesScene.controller
        progressScene: progressScene.controller
        shopScene: shopScene.controller
        popupRateAppController: rateApp.popup
        offlineNotice: offlineCtl
        noSpaceNotice: noSpaceCtl
        popupLoadingWordsController: loadingPopupCtl
        cameraController: camera
        changeLanguagePanel: languages.list
    }
    ChangeLanguagePanel { id: languages; settingsController: settingsScene.settings }
    ShopPanel {
        id: shopScene
        objectName: "shopScene"
        homeScene: homeScene.controller
        exercisesScene: exercisesScene.controller
        dictionariesScene: dictionariesScene.controller
        progressScene: progressScene.controller
        profileHeaderController: header.header
        advertisingController: advertising.advertising
    }

    // The learner's dictionary tiles on the exercises panel, and the pages they open.
    UserDictionaryTiles {
        parent: exercisesScene.userDictionaryTiles
        exercisesScene: exercisesScene.controller
        pages: userDictionaryPages
    }
    UserDictionaryPages {
        id: userDictionaryPages
        profileHeaderController: header.header
        advertisingController: advertising.advertising
        adWatchOfferController: advertising.offer
        fakeLessonCountdownScene: countdown.controller
    }

    // The header sits on whichever hub panel shows.
    ProfileHeader {
        id: header
        exerciseListController: exercisesScene.exerciseListController
        heartAdvController: heartAdv.heartAdv
        controller.shown: homeScene.visible || exercisesScene.visible
                          || (dictionariesScene.visible && !dictionariesScene.pageShown)
                          || leaderboardScene.visible || progressScene.visible || settingsScene.visible
                          || shopScene.visible
    }

    // The mistakes overview and its two popups, over the header.
    MistakeListPanel { id: mistakesOverview; popupFixMistakesLesson: fixMistakes.fix }
    PopupFixMistakesLesson { id: fixMistakes; fakeLessonCountdown: countdown.countdown; popupAllMistakesDone: allMistakesDone.done }
    PopupAllMistakesDone { id: allMistakesDone }

    // The advertising overlay of the ad offer before a study, and the ad heart panel.
    AdvertisingOverlay { id: advertising }
    HeartAdvPanel { id: heartAdv }
    RateAppPopup {
        id: rateApp
        offlineNotice: offlineCtl
    }

    PromoScreen {
        id: promo
        home: homeScene.controller
        fakeLessonCountdownScene: countdown.controller
    }

    // The countdown backdrop: loads "Lesson" when shown.
    FakeLessonCountdown { id: countdown }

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
