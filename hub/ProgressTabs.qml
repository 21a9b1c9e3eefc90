import QtQuick
import hub
import ui
import Words.Platform

// Stand-in for the hub's tab bar until the shared one is placed: the five tabs by name.
Rectangle {
    id: tabs
    signal open(string tabName)
    height: 170
    color: Theme.card
    border.color: Theme.outline
    border.width: 2

    Row {
        anchors.fill: parent
        Repeater {
            model: ["Home", "Exercises", "Dictionaries", "Progress", "Shop"]
            delegate: TextButton {
                id: tab
                required property string modelData
                objectName: "tab" + modelData
                width: tabs.width / 5
                height: tabs.height
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 30
                font.bold: modelData === "Progress"
                color: modelData === "Progress" ? Theme.accent : Theme.muted
                text: modelData
                onClicked: tabs.open(tab.modelData)
            }
        }
    }
}
