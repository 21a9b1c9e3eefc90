import QtQuick
import startup
import ui
import Words.Platform

// The placement test's result: the level the test stored, start studying, review the answers,
// repeat the test.
ScreenPanel {
    id: root
    objectName: "testResult"
    property TestController testController
    anchors.fill: parent
    controller: TestResultController { id: ctl }

    Rectangle { anchors.fill: parent; color: Theme.background }
    Text {
        y: 220
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 64
        font.bold: true
        color: Theme.title
        text: (Localization.language, Localization.text("TEST_RESULT_TITLE"))
    }
    Text {
        id: levelTxt
        objectName: "levelTxt"
        y: 440
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 110
        font.bold: true
        color: Theme.accent
        text: ctl.levelTxt
    }
    Text {
        id: fullLevelTxt
        objectName: "fullLevelTxt"
        y: 640; width: 900
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 50
        color: Theme.ink
        text: ctl.fullLevelTxt
    }
    Text {
        id: thankTxt
        objectName: "thankTxt"
        y: 800; width: 900
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 40
        color: Theme.muted
        text: (Localization.language, Localization.text("TEST_RESULT_THANKS"))
    }
    ImageButton {
        id: startStudyBtn
        objectName: "resultStart"
        width: 700; height: 160; y: 1240
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_round"
        text: (Localization.language, Localization.text("TEST_RESULT_START"))
        onClicked: root.testController.StartLearning()
    }
    ImageButton {
        id: showAnswersBtn
        objectName: "resultAnswers"
        width: 700; height: 160; y: 1440
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_check_test_answers"
        label.color: Theme.link
        text: (Localization.language, Localization.text("TEST_RESULT_SHOW_ANSWERS"))
        onClicked: root.testController.ShowTestAnswers()
    }
    TextButton {
        id: repeatTestTxt
        objectName: "resultRepeat"
        y: 1680
        anchors.horizontalCenter: parent.horizontalCenter
        font.pixelSize: 44
        color: Theme.link
        text: (Localization.language, Localization.text("TEST_RESULT_REPEAT"))
        onClicked: root.testController.RepeatTest()
    }
}
