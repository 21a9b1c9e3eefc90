import QtQuick
import startup
import ui
import Words.Platform

// The level choice: a title and five level buttons, each passing its level.
ScreenPanel {
    id: root
    objectName: "selectLevel"
    property alias testController: ctl.testController
    anchors.fill: parent
    controller: SelectLevelController { id: ctl }

    Text {
        id: title
        objectName: "title"
        y: 160
        width: 960
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 62
        font.bold: true
        color: Theme.title
        text: (Localization.language, Localization.text("LEVEL_TITLE"))
    }
    Column {
        y: 420
        spacing: 40
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: [
                { level: "A1", image: "btn_level_beginner", text: "LEVEL_BEGINNER" },
                { level: "A2", image: "btn_level_elementary", text: "LEVEL_ELEMENTARY" },
                { level: "B1", image: "btn_level_intermediate", text: "LEVEL_INTERMEDIATE" },
                { level: "B2", image: "btn_level_advanced", text: "LEVEL_ADVANCED" },
                { level: "A1", image: "btn_level_idontknow", text: "LEVEL_IDONTKNOW" }
            ]
            delegate: ImageButton {
                required property var modelData
                required property int index
                objectName: "level_" + modelData.level + "_" + index
                width: 860; height: 180
                name: modelData.image
                label.color: Theme.ink
                text: (Localization.language, Localization.text(modelData.text))
                onClicked: ctl.SelectLevel(modelData.level)
            }
        }
    }
}
