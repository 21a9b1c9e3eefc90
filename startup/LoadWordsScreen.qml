import QtQuick
import startup
import ui

// The daily loader of "Game": the loader look while the day's content loads.
ScreenPanel {
    id: root
    objectName: "loadWords"
    property alias offlineNotice: ctl.offlineNotice
    property alias noSpaceNotice: ctl.noSpaceNotice
    property alias popupLoadingWordsController: ctl.popupLoadingWordsController
    property alias promo: ctl.promo
    property alias home: ctl.home
    property alias exercises: ctl.exercises
    anchors.fill: parent
    controller: LoadWordsController { id: ctl; objectName: "loadWordsCtl"; shown: true }

    LoaderLook {
        line1Key: "LOADER_LINE1"
        line2Key: "LOADER_LINE2"
    }
}
