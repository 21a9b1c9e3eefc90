import QtQuick
import ui
import Words.Platform

// The bottom tab bar of a hub panel: five buttons to home, exercises, dictionaries, progress and
// shop, each raising its own signal.
Rectangle {
    id: bar
    signal homeClicked()
    signal exercisesClicked()
    signal dictionariesClicked()
    signal progressClicked()
    signal shopClicked()
    objectName: "footer"
    width: 1080
    height: 180
    color: Theme.card

    Rectangle { width: parent.width; height: 3; color: Theme.outline }
    Row {
        anchors.fill: parent
        Repeater {
            model: [
                { name: "homeSceneBtn", key: "HUB_TAB_HOME" },
                { name: "exercisesSceneBtn", key: "HUB_TAB_EXERCISES" },
                { name: "dictionariesSceneBtn", key: "HUB_TAB_DICTIONARIES" },
                { name: "progressSceneBtn", key: "HUB_TAB_PROGRESS" },
                { name: "shopSceneBtn", key: "HUB_TAB_SHOP" }
            ]
            delegate: Item {
                id: tab
                required property var modelData
                required property int index
                objectName: modelData.name
                width: bar.width / 5
                height: bar.height
                Text {
                    anchors.centerIn: parent
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: 32
                    color: Theme.ink
                    text: (Localization.language, Localization.text(tab.modelData.key))
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: [bar.homeClicked, bar.exercisesClicked, bar.dictionariesClicked,
                                bar.progressClicked, bar.shopClicked][tab.index]()
                }
            }
        }
    }
}
