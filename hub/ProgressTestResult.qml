import QtQuick
import hub
import ui
import Words.Platform

// The result of a progress test: the score on its award, the best so far, the five awards with
// the score's one in colour, and the history and close buttons.
ScreenPanel {
    id: result
    objectName: "premiumTestResult"
    property PremiumTestController premiumTest
    anchors.fill: parent
    controller: premiumTest ? premiumTest.premiumTestResult : null
    readonly property PremiumTestResultController look: premiumTest ? premiumTest.premiumTestResult : null

    Connections {
        target: result.look
        function onSlideIn() {
            wrap.x = wrap.width
            slideIn.restart()
        }
    }
    NumberAnimation {
        id: slideIn
        target: wrap; property: "x"; to: 0; duration: 500; easing.type: Easing.InOutCubic
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: wrap
        objectName: "wrap"
        width: parent.width
        height: parent.height

        ThemedImage {
            objectName: "premiumLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110; width: 820; height: 180
            name: "premium_label"
            Text {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -14
                width: parent.width - 200
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 50
                font.bold: true
                color: Theme.buttonText
                text: (Localization.language, Localization.text("PTEST_RESULT_TITLE"))
            }
        }
        ThemedImage {
            id: mainTrophy
            objectName: "mainTrophy"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 350; width: 460; height: 460
            imageName: "Images/u_award" + Math.max(1, result.look ? result.look.award : 1)
        }
        ThemedImage {
            objectName: "testPoints"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 840; width: 360; height: 150
            name: "test_points"
            Text {
                id: trophyPoints
                objectName: "trophyPoints"
                anchors.centerIn: parent
                font.pixelSize: 80
                font.bold: true
                color: Theme.accent
                text: result.look ? result.look.trophyPoints : ""
            }
        }
        Text {
            id: points
            objectName: "points"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1030
            font.pixelSize: 44
            color: Theme.ink
            text: (Localization.language, Localization.text("PTEST_RESULT_BEST", { points: result.look ? result.look.points : "" }))
        }
        ProgressAwards {
            objectName: "awards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1130
            award: result.look ? result.look.award : 0
        }
        ImageButton {
            objectName: "seeTestHistoryBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1560; width: 700; height: 160
            name: "btn_earn_heart"
            text: (Localization.language, Localization.text("PTEST_HISTORY"))
            onClicked: result.look.SeeTestHistory()
        }
        TextButton {
            objectName: "closeTestBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1780
            font.pixelSize: 42
            color: Theme.link
            text: (Localization.language, Localization.text("PTEST_CLOSE"))
            onClicked: result.look.CloseTest()
        }
    }
}
