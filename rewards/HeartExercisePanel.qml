import QtQuick
import rewards
import ui
import Words.Platform

// The earn-a-heart lesson's reward, in place of the lesson-over screen: it slides in from the
// right with the new heart count. The scene binds its two buttons (practise more, leave).
ScreenPanel {
    id: root
    objectName: "heartExercisePanel"
    property HeartExerciseController heartExercise: HeartExerciseController {}
    signal exerciseMore()
    signal leave()
    controller: heartExercise
    anchors.fill: parent

    Connections {
        target: root.heartExercise
        function onSlideIn() { wrap.x = wrap.width; slideIn.restart() }
    }
    NumberAnimation { id: slideIn; target: wrap; property: "x"; to: 0; duration: 500; easing.type: Easing.InOutCubic }

    Item {
        id: wrap
        objectName: "wrap"
        width: parent.width; height: parent.height

        Rectangle {
            id: bg
            objectName: "bg"
            anchors.fill: parent
            color: Theme.card
            MouseArea { anchors.fill: parent } // the lesson below takes no taps
        }
        Row {
            y: 140; spacing: 18
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.heartExercise.isHeartShown
            ThemedImage { id: heartSmall; objectName: "heartSmall"; width: 90; height: 80; name: "reward_heart_small_02" }
            Text {
                id: heartSmallTxt
                objectName: "heartSmallTxt"
                anchors.verticalCenter: parent.verticalCenter
                font.pixelSize: 64; font.bold: true
                color: Theme.exerciseHeartCount
                text: root.heartExercise.heartSmallTxt
            }
        }
        ThemedImage {
            id: heartBig
            objectName: "heartBig"
            y: 380; width: 560; height: 500
            anchors.horizontalCenter: parent.horizontalCenter
            name: "reward_heart_big_02"
        }
        Text {
            id: line1
            objectName: "line1"
            x: 80; y: 960; width: parent.width - 160
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 64; font.bold: true
            color: Theme.rewardTitle
            visible: root.heartExercise.isLine1Shown
            text: (Localization.language, Localization.text("HEART_EXERCISE_LINE1"))
        }
        Text {
            id: lineCongrat3
            objectName: "lineCongrat3"
            x: 80; y: 960; width: parent.width - 160
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 64; font.bold: true
            color: Theme.rewardTitle
            visible: !root.heartExercise.isLine1Shown
            text: (Localization.language, Localization.text("HEART_EXERCISE_CONGRAT"))
        }
        Text {
            id: line2
            objectName: "line2"
            x: 100; y: 960 + (line1.visible ? line1.height : lineCongrat3.height) + 30; width: parent.width - 200
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 44
            color: Theme.ink
            text: (Localization.language, Localization.text("HEART_EXERCISE_LINE2"))
        }
        ImageButton {
            id: btnExerciseMore
            objectName: "btnExerciseMore"
            y: 1440; width: 800; height: 170
            anchors.horizontalCenter: parent.horizontalCenter
            name: "btn_earn_heart_02"
            label.objectName: "btnExerciseMoreTxt"
            label.color: Theme.exerciseButtonText
            label.anchors.verticalCenterOffset: -6
            text: (Localization.language, Localization.text("HEART_EXERCISE_MORE"))
            onClicked: root.exerciseMore()
        }
        TextButton {
            id: btnLeave
            objectName: "btnLeave"
            y: 1680
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 46; font.bold: true
            color: Theme.link
            text: (Localization.language, Localization.text("HEART_EXERCISE_HOME"))
            onClicked: root.leave()
        }
    }
}
