import QtQuick
import ui
import Words.Platform

// The bottom tab bar of a hub panel: five tabs (home, exercises, dictionaries, progress, shop),
// the one named by `tabName` drawn active with its title. The panel wires the five clicks.
Item {
    id: footer
    objectName: "footer"
    property alias tabName: ctl.tabName
    property alias footerController: ctl
    signal homeClicked()
    signal exercisesClicked()
    signal dictionariesClicked()
    signal progressClicked()
    signal shopClicked()

    width: parent ? parent.width : 1080
    height: 200
    y: parent ? parent.height - height : 0
    z: 100

    readonly property var titleKeys: ["FOOTER_HOME", "FOOTER_EXERCISES", "FOOTER_DICTIONARIES",
                                      "FOOTER_PROGRESS", "FOOTER_SHOP"]
    readonly property var buttonNames: ["homeSceneBtn", "exercisesSceneBtn", "dictionariesSceneBtn",
                                        "progressSceneBtn", "shopSceneBtn"]

    FooterController { id: ctl }
    Component.onCompleted: if (visible) ctl.SwitchDesign()
    onVisibleChanged: if (visible) ctl.SwitchDesign()

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: Theme.footerBackground
    }
    Rectangle {
        id: delimeter
        objectName: "delimeter"
        width: parent.width; height: 3
        color: Theme.footerLine
    }
    Repeater {
        model: 4
        delegate: Rectangle {
            required property int index
            objectName: "delimeter" + (index + 2)
            x: footer.width / 5 * (index + 1) - 1
            y: 50; width: 2; height: footer.height - 100
            color: Theme.footerDelimiter
        }
    }
    Repeater {
        model: 5
        delegate: Item {
            id: tab
            required property int index
            readonly property bool active: ctl.activeTab === index + 1
            x: footer.width / 5 * index
            width: footer.width / 5
            height: footer.height

            ThemedImage {
                objectName: "tab" + (tab.index + 1)
                width: 96; height: 96
                x: (tab.width - width) / 2
                y: tab.active ? 20 : 52
                // Re-read the picture when the look or the active tab changes.
                name: (ctl.activeTab, Theme.night, ctl.TabImage(tab.index + 1))
            }
            Text {
                objectName: "tabTitle" + (tab.index + 1)
                y: 126
                width: tab.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                visible: tab.active
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 22
                font.pixelSize: 30
                font.bold: true
                color: Theme.footerActiveTitle
                text: (Localization.language, Localization.text(footer.titleKeys[tab.index]))
            }
            MouseArea {
                objectName: footer.buttonNames[tab.index]
                anchors.fill: parent
                onClicked: [footer.homeClicked, footer.exercisesClicked, footer.dictionariesClicked,
                            footer.progressClicked, footer.shopClicked][tab.index]()
            }
        }
    }
}
