import QtQuick
import startup
import ui
import Words.Platform

// The first-run promotion panel: both its buttons start the first lesson.
ScreenPanel {
    id: root
    objectName: "promo"
    property alias home: ctl.home
    property alias fakeLessonCountdownScene: ctl.fakeLessonCountdownScene
    anchors.fill: parent
    controller: PromoController { id: ctl }

    Rectangle { anchors.fill: parent; color: Theme.background }
    Text {
        y: 600; width: 900
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 64; font.bold: true
        color: Theme.title
        text: (Localization.language, Localization.text("PROMO_TITLE"))
    }
    Text {
        y: 800; width: 900
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 44
        color: Theme.muted
        text: (Localization.language, Localization.text("PROMO_TEXT"))
    }
    ImageButton {
        width: 700; height: 160; y: 1400
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_round"
        text: (Localization.language, Localization.text("PROMO_START"))
        onClicked: ctl.ActivatePromo()
    }
    TextButton {
        y: 1620
        anchors.horizontalCenter: parent.horizontalCenter
        text: (Localization.language, Localization.text("PROMO_LATER"))
        onClicked: ctl.CancelPromo()
    }
}
