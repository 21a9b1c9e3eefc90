import QtQuick
import startup
import ui
import Words.Platform

// One introduction page (`bg1` to `bg4`): title, screenshot, description. slideOut() and
// enter() run the page's part of a page change and report to the controller.
Item {
    id: page
    property int number: 1
    property HelloController controller
    objectName: "bg" + number
    width: 1080
    height: 1920
    visible: controller ? controller.shownPages[number - 1] : number === 1

    function slideOut(toX) {
        enter.stop()
        slideOutAnimation.to = toX
        slideOutAnimation.restart()
    }
    function slideIn(fromX) {
        slideOutAnimation.stop()
        jump.to = fromX
        enter.restart()
    }

    NumberAnimation {
        id: slideOutAnimation
        target: page; property: "x"; duration: 500; easing.type: Easing.InOutCubic
        onFinished: page.controller.PageSlideOutFinished(page.number)
    }
    SequentialAnimation {
        id: enter
        NumberAnimation { id: jump; target: page; property: "x"; duration: 10 }
        ScriptAction { script: page.controller.PageEntering(page.number) }
        NumberAnimation { target: page; property: "x"; to: 0; duration: 500; easing.type: Easing.InOutCubic }
    }

    Text {
        objectName: "title" + page.number
        y: 150
        width: 940
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 70
        font.bold: true
        color: Theme.introTitle
        text: (Localization.language, Localization.text("INTRO_TITLE_" + page.number))
    }
    ThemedImage {
        objectName: "screenshot" + page.number
        name: "screenshot" + page.number
        y: 340
        width: 600
        height: 1000
        anchors.horizontalCenter: parent.horizontalCenter
    }
    Text {
        objectName: "desc" + page.number
        y: 1380
        width: 900
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 44
        color: Theme.muted
        text: (Localization.language, Localization.text("INTRO_DESC_" + page.number))
    }
}
