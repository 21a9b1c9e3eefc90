import QtQuick
import startup
import ui
import Words.Platform

// The test instructions (`testManual`): a sample question and the start button. Slides out to
// the left when the test starts.
ScreenPanel {
    id: testManual
    objectName: "testManual"
    property TestController testController
    width: 1080
    height: 1920
    controller: testController ? testController.testManual : null

    Connections {
        target: testManual.testController
        function onTestManualSlideOut() { slideOut.restart() }
    }
    SequentialAnimation {
        id: slideOut
        NumberAnimation { target: testManual; property: "x"; to: -1600; duration: 500; easing.type: Easing.InOutCubic }
        ScriptAction { script: testManual.testController.TestManualSlideOutFinished() }
        NumberAnimation { target: testManual; property: "x"; to: 0; duration: 10 }
    }

    Text {
        y: 140
        width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 62
        font.bold: true
        color: Theme.title
        text: (Localization.language, Localization.text("TEST_MANUAL_TITLE"))
    }
    ThemedImage {
        x: 60; y: 300; width: 960; height: 520
        name: "bg_question_no_image_test"
        Text {
            anchors.fill: parent
            anchors.margins: 60
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 44
            color: Theme.ink
            text: (Localization.language, Localization.text("TEST_MANUAL_TEXT"))
        }
    }
    Column {
        x: 90; y: 880
        spacing: 26
        Repeater {
            model: 4
            delegate: ThemedImage {
                required property int index
                width: 900; height: 130
                name: index === 1 ? "icon_btn_active" : "icon_btn_nonactive"
                ThemedImage {
                    visible: index === 1
                    x: 760; y: 50; width: 120; height: 120
                    imageName: "Images/u_icon_hand"
                }
            }
        }
    }
    ImageButton {
        objectName: "testStart"
        width: 700; height: 160
        y: 1580
        anchors.horizontalCenter: parent.horizontalCenter
        name: "btn_start_test"
        text: (Localization.language, Localization.text("TEST_MANUAL_START"))
        onClicked: testManual.testController.StartTest()
    }
}
