import QtQuick
import startup
import Words.Platform

// "prefabs/TestQuestion": one placement question screen.
Item {
    id: screen
    property TestQuestionController controller: ctl
    width: 1080
    height: 1920
    visible: false

    Item {
        id: wrapItem
        width: parent.width
        height: parent.height

        Image {
            id: closeImage
            x: 60; y: 90; width: 90; height: 90
            sourceSize: Qt.size(width, height)
            MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: ctl.RejectTest() }
        }
        Text {
            id: counterText
            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            font.pixelSize: 46
            font.bold: true
        }
        Text {
            id: timer
            x: 900; y: 110
            font.pixelSize: 46
            font.bold: true
        }
        Image {
            id: questionBgImage
            x: 60; y: 250; width: 960; height: 520
            sourceSize: Qt.size(width, height)
            Text {
                id: sentenceText
                anchors.fill: parent
                anchors.margins: 60
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: 58
            }
        }
        Text {
            x: 60; y: 810
            width: 960
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 40
            color: "#A7B3DA"
            text: (Localization.language, Localization.text("TEST_CHOOSE_TRANSLATION"))
        }
        Column {
            x: 90; y: 890
            spacing: 26
            Repeater {
                model: [a1, a2, a3, a4]
                delegate: Image {
                    required property var modelData
                    width: 900; height: 150
                    sourceSize: Qt.size(width, height)
                    Component.onCompleted: modelData.bg = this
                    Text {
                        x: 50
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 100
                        elide: Text.ElideRight
                        font.pixelSize: 48
                        color: modelData.isCorrect !== undefined ? "#475C98" : "#475C98"
                        text: modelData.idText + "  " + modelData.wordText
                    }
                    MouseArea { anchors.fill: parent; onClicked: modelData.MarkAnswer() }
                }
            }
        }
        Image {
            id: nextImage
            width: 700; height: 150
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1620
            sourceSize: Qt.size(width, height)
            visible: false
            Text {
                anchors.centerIn: parent
                font.pixelSize: 52
                font.bold: true
                color: "#FFFFFF"
                text: (Localization.language, Localization.text("TEST_NEXT"))
            }
            MouseArea { anchors.fill: parent; onClicked: ctl.NextClicked() }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1810
            font.pixelSize: 38
            color: "#A7B3DA"
            text: (Localization.language, Localization.text("TEST_LEAVE"))
            MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: ctl.RejectTest() }
        }
    }

    FrameAnimation {
        running: screen.visible
        onTriggered: ctl.Tick(frameTime)
    }

    TestQuestionController {
        id: ctl
        panel: screen
        wrap: wrapItem
        // Declared in the list itself: Qt 6.4 cannot assign an array of ids to a typed list.
        answerList: [
            BtnTestAnswer { id: a1 },
            BtnTestAnswer { id: a2 },
            BtnTestAnswer { id: a3 },
            BtnTestAnswer { id: a4 }
        ]
        nextQuestionBtn: nextImage
        sentence: sentenceText
        totalQuestions: counterText
        timerTxt: timer
        closeIcon: closeImage
        questionBg: questionBgImage
    }
}
