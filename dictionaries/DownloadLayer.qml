import QtQuick
import dictionaries
import ui
import Words.Platform

// What a page that saves a dictionary shows while its media walk runs: the loading popup, the
// offline and no-space notices (each in front when shown) and, above all three, the button that
// leaves the popup.
Item {
    id: layer
    property DictionarySavingPage page
    anchors.fill: parent
    z: Math.max(loading.z, offline.z, noSpace.z)

    ProgressPopup {
        id: loading
        objectName: "popupLoadingWords"
        popup: PopupLoadingWordsController { id: loadingCtl }
    }
    NoticePanel {
        id: offline
        objectName: "offlineNotice"
        notice: OfflineNoticeController { id: offlineCtl }
        textKey: "NOTICE_OFFLINE"
        onTapped: offlineCtl.RetryInternetConnection()
    }
    NoticePanel {
        id: noSpace
        objectName: "noSpaceNotice"
        notice: NoSpaceNoticeController { id: noSpaceCtl }
        textKey: "NOTICE_NO_SPACE"
        onTapped: noSpaceCtl.RetryAction()
    }
    Binding { target: layer.page; property: "popupLoadingWordsController"; value: loadingCtl; when: layer.page !== null }
    Binding { target: layer.page; property: "offlineNotice"; value: offlineCtl; when: layer.page !== null }
    Binding { target: layer.page; property: "noSpaceNotice"; value: noSpaceCtl; when: layer.page !== null }

    // Leaves the loading popup at any time: the walk stops and nothing is stored.
    ThemedImage {
        id: btnLeaveDownload
        objectName: "btnLeaveDownload"
        name: "icon_close"
        visible: loadingCtl.shown
        z: Math.max(loading.z, offline.z, noSpace.z) + 1
        // The top right corner of the popup's box.
        x: (parent.width + 860) / 2 - width - 24
        y: (parent.height - 560) / 2 + 24
        width: 90
        height: 90
        MouseArea {
            anchors.fill: parent
            anchors.margins: -20
            onClicked: layer.page.CancelDownload()
        }
    }
}
