import QtQuick
import startup
import ui
import Words.Platform

// The introduction pages: four pages flipped by swipes, their dots and the start button.
ScreenPanel {
    id: hello
    objectName: "hello"
    property alias selectLanguage: ctl.selectLanguage
    anchors.fill: parent
    controller: HelloController { id: ctl; shown: true; screenHeight: 1920 }

    IntroPage { id: bg1; number: 1; controller: ctl }
    IntroPage { id: bg2; number: 2; controller: ctl }
    IntroPage { id: bg3; number: 3; controller: ctl }
    IntroPage { id: bg4; number: 4; controller: ctl }

    Connections {
        target: ctl
        function onPageSlide(from, to, outX) {
            const pages = [bg1, bg2, bg3, bg4]
            pages[from - 1].slideOut(outX)
            pages[to - 1].slideIn(-outX)
        }
    }

    MultiPointTouchArea {
        anchors.fill: parent
        mouseEnabled: true
        maximumTouchPoints: 5
        property int fingers: 0
        onPressed: (points) => { fingers += points.length; for (const p of points) ctl.Touch(0, p.x, p.y, fingers) }
        onUpdated: (points) => { for (const p of points) ctl.Touch(1, p.x, p.y, fingers) }
        onReleased: (points) => { for (const p of points) ctl.Touch(2, p.x, p.y, fingers); fingers = Math.max(0, fingers - points.length) }
        onCanceled: (points) => { fingers = 0 }
    }

    Row {
        y: 1580
        spacing: 30
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: 4
            delegate: Item {
                required property int index
                width: 36; height: 36
                ThemedImage { objectName: "dot" + (index + 1); anchors.fill: parent; name: "dot" }
                ThemedImage {
                    objectName: "dot" + (index + 1) + "_active"
                    anchors.fill: parent
                    name: "dot_active"
                    visible: ctl.activeDot === index + 1
                }
            }
        }
    }

    ImageButton {
        id: btn_start
        objectName: "introStart"
        width: 700
        height: 160
        y: 1680
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_round"
        label.objectName: "startTxt"
        text: (Localization.language, Localization.text("INTRO_START"))
        onClicked: ctl.Begin()
    }
}
