import QtQuick
import lesson
import ui
import Words.Platform

// The lesson bar: close, the fill with the points, the hearts, the skip button and the title
// of the question on screen, with its "+N" and "-1" popups.
ScreenPanel {
    id: root
    objectName: "progressBar"
    property ProgressBarController bar: ProgressBarController { shown: true }
    controller: bar
    width: parent.width
    height: 330

    Rectangle { id: bg; objectName: "bg"; width: parent.width; height: 210; color: Theme.lessonBar }

    ThemedImage {
        id: btnClose
        objectName: "btnClose"
        x: 40; y: 60; width: 90; height: 90
        name: "icon_close"
        MouseArea { anchors.fill: parent; onClicked: root.bar.ShowPopupLeaveWithoutSave() }
    }
    Rectangle {
        id: sliderBg
        objectName: "sliderBg"
        x: 170; y: 85; width: 560; height: 40; radius: 20
        color: Theme.night ? Qt.rgba(0.188, 0.239, 0.302, 0.7) : Qt.rgba(1, 1, 1, 0.7)
        Rectangle {
            objectName: "progressFill"
            height: parent.height; radius: parent.radius
            width: Math.max(parent.height, parent.width * Math.min(1, root.bar.progress))
            visible: root.bar.progress > 0
            color: Theme.title
            Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        }
    }
    ThemedImage {
        id: points
        objectName: "points"
        x: 760; y: 60; width: 150; height: 90
        name: "bg_points"
        Text {
            id: pointsTxt
            objectName: "pointsTxt"
            anchors.centerIn: parent
            font.pixelSize: 40; font.bold: true
            color: Theme.ink
            text: root.bar.totalPoints
        }
    }
    // The highlight behind the hearts counter, which the heart panels raise.
    ThemedImage {
        id: heartEllipse
        objectName: "heartEllipse"
        x: 960 - width / 2; y: 102 - height / 2; width: 16; height: 16
        sourceSize.width: Math.ceil(240 * Theme.pictureScale)
        sourceSize.height: Math.ceil(240 * Theme.pictureScale)
        name: "ellipse"
        visible: root.bar.heartEllipseShown
        scale: 1
        states: State {
            when: root.bar.heartEllipseShown
            PropertyChanges { heartEllipse.scale: 15 }
        }
        transitions: [
            Transition { to: "*"; NumberAnimation { property: "scale"; duration: root.bar.heartEllipseShown ? 1000 : 500; easing.type: root.bar.heartEllipseShown ? Easing.OutBack : Easing.Linear } }
        ]
    }
    Row {
        x: 930; y: 75; spacing: 10
        Image {
            id: heart
            objectName: "heart"
            width: 60; height: 54
            sourceSize.width: Math.ceil(60 * Theme.pictureScale)
            sourceSize.height: Math.ceil(54 * Theme.pictureScale)
            source: Theme.url("Images/n_icon_heart_small")
        }
        Text {
            id: heartsTxt
            objectName: root.bar.isShortPanel ? "heartsShortTxt" : "heartsTxt"
            font.pixelSize: 44; font.bold: true
            color: Theme.buttonText
            text: root.bar.heartsTxt
        }
    }

    Text {
        id: title
        objectName: "title"
        x: 60; y: 240; width: parent.width - 220
        elide: Text.ElideRight
        font.pixelSize: 46; font.bold: true
        color: Theme.ink
        text: root.bar.title ? (Localization.language, Localization.text(root.bar.title)) : ""
    }
    ThemedImage {
        id: btnSkip
        objectName: "btnSkip"
        x: parent.width - 140; y: 225; width: 90; height: 90
        name: "icon_skip"
        visible: root.bar.isSkipBtnEnabled
        Rectangle { anchors.fill: parent; z: -1; radius: width / 2; color: Theme.lessonBar }
        MouseArea { anchors.fill: parent; onClicked: root.bar.btnSkipQuestion() }
        SequentialAnimation on scale {
            id: pulse
            running: false
            loops: Animation.Infinite
            NumberAnimation { to: 0.7; duration: 400; easing.type: Easing.InOutCirc }
            NumberAnimation { to: 1; duration: 400; easing.type: Easing.InOutCirc }
        }
        onVisibleChanged: { pulse.stop(); scale = 1; if (visible) skipTimer.restart(); else skipTimer.stop() }
        Timer { id: skipTimer; interval: 10000; onTriggered: pulse.start() }
    }

    // "+N" and "-1": shown, up by 140 in 0.5 s, then faded out.
    component BarPopup: Text {
        id: popup
        property real restY
        y: restY
        opacity: 0
        font.pixelSize: 48; font.bold: true
        function play(t) { text = t; run.restart() }
        SequentialAnimation {
            id: run
            PropertyAction { target: popup; property: "y"; value: popup.restY }
            NumberAnimation { target: popup; property: "opacity"; to: 1; duration: 10; easing.type: Easing.InQuart }
            NumberAnimation { target: popup; property: "y"; to: popup.restY + 140; duration: 500; easing.type: Easing.InQuart }
            NumberAnimation { target: popup; property: "opacity"; to: 0; duration: 100; easing.type: Easing.InQuart }
            PropertyAction { target: popup; property: "y"; value: popup.restY }
        }
    }
    BarPopup { id: rewardTxt; objectName: "rewardTxt"; x: 790; restY: 150; color: Theme.timer }
    BarPopup { id: heartLost; objectName: "heartLost"; x: 950; restY: 150; color: Theme.wrongText }
    Connections {
        target: root.bar
        function onRewardPopup(text) { rewardTxt.play(text) }
        function onHeartLostPopup(text) { heartLost.play(text) }
    }
}
