import QtQuick
import ui
import Words.Platform

// The yes and no buttons of modes 3 and 4 on their panel.
Rectangle {
    id: answerBg
    objectName: "answerBg"
    signal yes()
    signal no()
    width: 1000; height: 260
    radius: 50
    color: Theme.card
    border.color: Theme.outline
    border.width: 4

    Row {
        anchors.centerIn: parent
        spacing: 60
        ThemedImage {
            id: btnNo
            objectName: "btnNo"
            width: 420; height: 150
            name: "btn_no"
            Text {
                id: btnNoTxt
                objectName: "btnNoTxt"
                anchors.centerIn: parent
                font.pixelSize: 52; font.bold: true
                color: Theme.wrongText
                text: (Localization.language, Localization.text("LESSON_NO"))
            }
            MouseArea { anchors.fill: parent; onClicked: answerBg.no() }
        }
        ThemedImage {
            id: btnYes
            objectName: "btnYes"
            width: 420; height: 150
            name: "btn_yes"
            Text {
                id: btnYesTxt
                objectName: "btnYesTxt"
                anchors.centerIn: parent
                font.pixelSize: 52; font.bold: true
                color: Theme.rightText
                text: (Localization.language, Localization.text("LESSON_YES"))
            }
            MouseArea { anchors.fill: parent; onClicked: answerBg.yes() }
        }
    }
}
