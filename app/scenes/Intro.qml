import QtQuick
import app
import startup
import ui

// The "Intro" scene: introduction pages, native-language list, level choice and placement test,
// registration.
Item {
    id: root
    objectName: "Intro"
    anchors.fill: parent

    AudioManagerController {}
    CameraController { Component.onCompleted: SwitchDesign() }

    HelloScreen { id: hello; selectLanguage: selectLanguage.controller }
    SelectLanguageScreen {
        id: selectLanguage
        testController: testScreen.test
        registerFakeEmail: register.controller
    }
    TestScreen { id: testScreen; registerFakeEmail: register.controller }
    RegisterScreen {
        id: register
        selectLanguage: selectLanguage.controller
        offlineNotice: offlineCtl
        popupRegisterNewUserController: registerPopupCtl
    }
    ProgressPopup {
        id: registerPopup
        objectName: "registerPopup"
        titleKey: "POPUP_REGISTER_TITLE"
        descKey: "POPUP_REGISTER_DESC"
        popup: PopupRegisterNewUserController { id: registerPopupCtl }
    }
    NoticePanel {
        id: offlineNotice
        objectName: "offlineNotice"
        textKey: "NOTICE_OFFLINE"
        notice: OfflineNoticeController { id: offlineCtl }
        onTapped: offlineCtl.RetryInternetConnection()
    }
}
