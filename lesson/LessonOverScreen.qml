import QtQuick
import lesson
import ui
import Words.Platform

// The lesson-over card: the points, crystals and crown, the level, the accuracy bar, and the
// buttons to go home or on to the next lesson.
ScreenPanel {
    id: root
    objectName: "lessonOver"
    property LessonOverController over: LessonOverController {}
    controller: over
    anchors.fill: parent

    Rectangle { id: membrane; objectName: "membrane"; anchors.fill: parent; color: Theme.membrane }
    MouseArea { anchors.fill: parent } // the lesson below takes no taps

    Timer { id: openWait; interval: 300; onTriggered: root.over.PlayWordAudioIE() }
    Connections {
        target: root.over
        function onOpening() { wrap.y = root.height; openWait.restart() }
        function onCardSlideIn() { slideIn.restart() }
    }
    NumberAnimation { id: slideIn; target: wrap; property: "y"; to: 0; duration: 500; easing.type: Easing.OutBack }

    Item {
        id: wrap
        objectName: "wrap"
        width: parent.width; height: parent.height
        y: parent.height

        ThemedImage {
            id: bg
            objectName: "bg"
            x: 60; y: 200; width: 960; height: 1380
            name: "bg_lesson_over"

            ThemedImage {
                id: lessonOverlogo
                objectName: "lessonOverlogo"
                y: -120; width: 260; height: 260
                anchors.horizontalCenter: parent.horizontalCenter
                name: "icon_lesson_over"
            }
            Text {
                id: perfect
                objectName: "perfect"
                y: 170; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 72; font.bold: true
                color: Theme.perfect
                text: (Localization.language, Localization.text("NEWQUESTIONMODE_GREAT"))
            }
            Row {
                y: 300; spacing: 20
                anchors.horizontalCenter: parent.horizontalCenter
                ThemedImage { id: xpIcon; objectName: "xpIcon"; width: 90; height: 90; name: "icon_xp" }
                Text {
                    id: lessonPoints
                    objectName: "lessonPoints"
                    anchors.verticalCenter: parent.verticalCenter
                    font.pixelSize: 64; font.bold: true
                    color: Theme.ink
                    text: root.over.lessonPoints
                }
            }
            Row {
                y: 450; spacing: 36
                anchors.horizontalCenter: parent.horizontalCenter
                Row {
                    spacing: 14
                    ThemedImage { id: crystalIcon; objectName: "crystalIcon"; width: 80; height: 80; name: "icon_crystal_lessonover" }
                    Text {
                        id: crystalTxt
                        objectName: "crystalTxt"
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 54; font.bold: true
                        color: Theme.ink
                        text: root.over.crystalAmount
                    }
                }
                Rectangle { id: delimeter; objectName: "delimeter"; width: 4; height: 80; color: Theme.delimiter; visible: !root.over.hasCrown }
                Rectangle { id: delimeter2; objectName: "delimeter2"; width: 4; height: 80; color: Theme.delimiter; visible: root.over.hasCrown }
                ThemedImage { id: crownIcon; objectName: "crownIcon"; width: 88; height: 80; name: "icon_crown_lessonover"; visible: root.over.hasCrown }
            }
            Text {
                id: level
                objectName: "level"
                y: 600; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 46
                color: Theme.segment
                text: (Localization.language, Localization.text("LESSON_LEVEL", { level: root.over.playerLevel }))
            }
            Text {
                id: nextLevel
                objectName: "nextLevel"
                y: 670; width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 38
                color: Theme.muted
                text: (Localization.language, Localization.text("LESSON_NEXT_LEVEL", { nextxp: root.over.nextLevelXP }))
            }

            // The accuracy bar: 20 segments, lit from the left.
            Text {
                id: accuracyTitleTxt
                objectName: "accuracyTitleTxt"
                x: 80; y: 800
                font.pixelSize: 44; font.bold: true
                color: Theme.ink
                text: (Localization.language, Localization.text("LESSON_ACCURACY"))
            }
            Text {
                id: accuracyTxt
                objectName: "accuracyTxt"
                anchors.right: parent.right; anchors.rightMargin: 80; y: 800
                font.pixelSize: 44; font.bold: true
                color: Theme.ink
                text: root.over.accuracyRate + "%"
            }
            Rectangle {
                id: barBorder
                objectName: "barBorder"
                x: 80; y: 880; width: parent.width - 160; height: 70
                radius: 20
                color: "transparent"
                border.color: Theme.outline
                border.width: 4
                Row {
                    anchors.centerIn: parent
                    spacing: 6
                    Repeater {
                        model: 20
                        delegate: Rectangle {
                            required property int index
                            objectName: "bar" + index
                            width: (barBorder.width - 24 - 19 * 6) / 20; height: 46; radius: 8
                            color: index < root.over.litSegments ? Theme.segment : Theme.delimiter
                        }
                    }
                }
            }

            ImageButton {
                id: continueBtn
                objectName: "continueBtn"
                y: 1060; width: 760; height: 160
                anchors.horizontalCenter: parent.horizontalCenter
                label.objectName: "continueBtnTxt"
                text: (Localization.language, Localization.text("LANGUAGE_CONTINUE"))
                onClicked: root.over.ContinueWithSceneNoAdv("Game")
            }
            TextButton {
                id: repeatBtn
                objectName: "repeatBtn"
                y: 1270
                anchors.horizontalCenter: parent.horizontalCenter
                text: (Localization.language, Localization.text("LESSON_NEXT_LESSON"))
                onClicked: root.over.ContinueWithSceneNoAdv("Lesson")
            }
        }
    }
}
