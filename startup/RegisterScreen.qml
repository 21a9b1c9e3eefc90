import QtQuick
import startup
import ui

// The registration panel: the loader look while the new learner is registered.
ScreenPanel {
    id: root
    objectName: "register"
    property alias offlineNotice: ctl.offlineNotice
    property alias selectLanguage: ctl.selectLanguage
    property alias popupRegisterNewUserController: ctl.popupRegisterNewUserController
    anchors.fill: parent
    controller: RegisterController { id: ctl }

    LoaderLook {
        line1Key: "REGISTER_LINE1"
        line2Key: "REGISTER_LINE2"
        showIcon: false
    }
}
