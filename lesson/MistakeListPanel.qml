import QtQuick
import lesson
import ui
import Words.Platform

// The mistakes overview of the "Game" scene: the stored mistakes by kind of question, the total,
// and the way to the fix-mistakes lesson. The scene binds `popupFixMistakesLesson`.
ScreenPanel {
    id: root
    objectName: "mistakeList"
    property PopupFixMistakesLessonController popupFixMistakesLesson
    readonly property MistakeListController mistakes: list
    anchors.fill: parent
    controller: list

    MistakeListController {
        id: list
        popupFixMistakesLessonController: root.popupFixMistakesLesson
    }
    Connections {
        target: list
        function onScrollToTop() { scrollRect.contentY = 0 }
    }

    Rectangle {
        id: sceneBg
        objectName: "sceneBg"
        anchors.fill: parent
        color: Theme.background
        MouseArea { anchors.fill: parent }
    }
    ThemedImage {
        id: noThankBtn
        objectName: "noThankBtn"
        x: parent.width - 140; y: 50
        width: 100; height: 100
        name: "icon_close_popup"
        MouseArea { anchors.fill: parent; onClicked: list.CloseMistakeList() }
    }
    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        y: 170
        width: parent.width
        height: parent.height - 170 - 260
        contentHeight: column.height
        clip: true
        Column {
            id: column
            x: 60
            width: parent.width - 120
            spacing: 30
            Text {
                id: intro1Txt
                objectName: "intro1Txt"
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: 64; font.bold: true
                color: Theme.link
                text: (Localization.language, Localization.text("MISTAKES_TITLE"))
            }
            Text {
                id: intro2Txt
                objectName: "intro2Txt"
                width: parent.width
                wrapMode: Text.WordWrap
                font.pixelSize: 40
                color: Theme.ink
                text: (Localization.language, Localization.text("MISTAKES_DESC"))
            }
            Repeater {
                model: list.rows
                delegate: ThemedImage {
                    id: row
                    required property MistakeItemController modelData
                    required property int index
                    objectName: "mistakeItem" + index
                    width: column.width; height: 200
                    name: "mistake_item"
                    Text {
                        id: mistakeType
                        objectName: "mistakeType"
                        x: 80
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 300
                        elide: Text.ElideRight
                        font.pixelSize: 46
                        color: Theme.mistakeType
                        text: (Localization.language, Localization.text(row.modelData.mistakeType))
                    }
                    Text {
                        id: mistakeAmout
                        objectName: "mistakeAmout"
                        anchors.right: parent.right
                        anchors.rightMargin: 60
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 72; font.bold: true
                        color: Theme.mistakeAmount
                        text: row.modelData.mistakeAmout
                    }
                }
            }
            Text {
                id: totalMistakes
                objectName: "totalMistakes"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 48; font.bold: true
                color: Theme.mistakeTotal
                text: (Localization.language, Localization.text("MISTAKES_TOTAL", { amount: list.totalMistakes }))
            }
        }
    }
    ImageButton {
        id: fixBtn
        objectName: "fixMistakesBtn"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 80
        width: 700; height: 160
        name: "btn_continue"
        text: (Localization.language, Localization.text("MISTAKES_FIX"))
        label.color: Theme.continueText
        onClicked: list.FixMistakes()
    }
}
