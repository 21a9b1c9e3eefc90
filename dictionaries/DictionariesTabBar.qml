import QtQuick
import dictionaries
import ui
import Words.Platform

// The tab bar of the Dictionaries tab: five buttons, each hides this panel and shows its own.
Rectangle {
    id: bar
    property DictionariesController dictionaries
    property ScreenController homeScene
    property ScreenController exercisesScene
    property ScreenController progressScene
    property ScreenController shopScene
    width: parent ? parent.width : 1080
    height: 190
    color: Theme.card

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 4
        color: Theme.dicSubLine
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: [
                { "name": "homeSceneBtn", "icon": "tab_home" },
                { "name": "exercisesSceneBtn", "icon": "tab_exercises" },
                { "name": "dictionariesSceneBtn", "icon": "tab_dictionaries" },
                { "name": "progressSceneBtn", "icon": "tab_progress" },
                { "name": "shopSceneBtn", "icon": "tab_shop" }
            ]
            delegate: Item {
                required property var modelData
                required property int index
                objectName: modelData.name
                width: bar.width / 5
                height: bar.height
                ThemedImage {
                    anchors.centerIn: parent
                    width: 110
                    height: 110
                    name: parent.modelData.icon
                    opacity: parent.index === 2 ? 1 : 0.55
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        const targets = [bar.homeScene, bar.exercisesScene, bar.dictionaries, bar.progressScene,
                                         bar.shopScene]
                        bar.dictionaries.Navigate(targets[parent.index])
                    }
                }
            }
        }
    }
}
