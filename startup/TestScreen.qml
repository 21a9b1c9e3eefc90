import QtQuick
import startup
import ui

// The placement test screen: the level choice, the instructions, the question area
// (`questionsWrap`), the result and the answer review.
ScreenPanel {
    id: testScreen
    objectName: "testScreen"
    property alias registerFakeEmail: ctl.registerFakeEmail
    readonly property alias test: ctl
    anchors.fill: parent
    controller: TestController {
        id: ctl
        objectName: "testCtl"
        selectLevel: selectLevel.controller
        testResult: testResult.controller
        testAnswers: testAnswers.controller
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    SelectLevelScreen { id: selectLevel; testController: ctl }
    TestManualScreen { id: testManual; testController: ctl }
    ScreenPanel {
        id: questionsWrap
        objectName: "questionsWrap"
        anchors.fill: parent
        controller: ctl.questionsWrap
    }
    Connections {
        target: ctl
        function onQuestionPreloaded(question) { questionTemplate.createObject(questionsWrap, { question: question }) }
    }
    Component { id: questionTemplate; TestQuestionScreen {} }
    TestResultScreen { id: testResult; testController: ctl }
    TestAnswersScreen { id: testAnswers; testController: ctl }
}
