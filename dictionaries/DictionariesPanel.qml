import QtQuick
import dictionaries
import ui
import Words.Platform

// The Dictionaries tab of the hub: the section header (`sectionBg1`, `sectionTitle1`,
// `sectionDesc1`) above the category tiles in the scroll view `scrollRect`, the tab bar, and the
// category list and built-in dictionary pages that open over it.
ScreenPanel {
    id: root
    // The hub's panels the tab bar and a finished copy go to (bound by the scene).
    property ScreenController homeScene
    property ScreenController exercisesScene
    property ScreenController progressScene
    property ScreenController settingsScene
    property ScreenController shopScene
    readonly property DictionariesController dictionaries: ctl
    readonly property SubjectDictionaryController subjectDictionary: subjectPage
    // A category or built-in dictionary page is open over the tab (with a heading of its own).
    readonly property bool pageShown: categoryPage.shown || subjectPage.shown
    anchors.fill: parent
    controller: DictionariesController {
        id: ctl
        homeScene: root.homeScene
        exercisesScene: root.exercisesScene
        progressScene: root.progressScene
        settingsScene: root.settingsScene
        shopScene: root.shopScene
        subjectList: SubjectList {
            id: subjectList
            subjectDictionariesSubPage: categoryPage
        }
    }

    Connections {
        target: ctl
        function onScrollToTop() { scrollRect.contentY = 0 }
    }

    Rectangle {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        color: Theme.background
    }
    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        // below the profile header
        y: 200
        width: parent.width
        height: parent.height - y - footer.height
        clip: true
        contentHeight: content.height + 80
        Column {
            id: content
            x: 40
            y: 40
            width: 1000
            spacing: 30
            Rectangle {
                id: sectionBg1
                objectName: "sectionBg1"
                width: 1000
                height: 230
                radius: 40
                color: Theme.card
                border.color: Theme.outline
                border.width: 3
                Text {
                    id: sectionTitle1
                    objectName: "sectionTitle1"
                    x: 50
                    y: 40
                    width: 900
                    elide: Text.ElideRight
                    font.pixelSize: 54
                    font.bold: true
                    color: Theme.title
                    text: (Localization.language, Localization.text("DIC_TAB_TITLE"))
                }
                Text {
                    id: sectionDesc1
                    objectName: "sectionDesc1"
                    x: 50
                    y: 122
                    width: 900
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    font.pixelSize: 36
                    color: Theme.dicSectionDesc
                    text: (Localization.language, Localization.text("DIC_TAB_DESC"))
                }
            }
            Grid {
                id: subjectTiles
                objectName: "subjectList"
                columns: 2
                width: 1000
                spacing: 20
                Repeater {
                    model: subjectList.tiles
                    delegate: CategoryTile {}
                }
            }
        }
    }
    Footer {
        id: footer
        tabName: "Dictionaries"
        onHomeClicked: ctl.Navigate(root.homeScene)
        onExercisesClicked: ctl.Navigate(root.exercisesScene)
        onDictionariesClicked: ctl.Navigate(ctl)
        onProgressClicked: ctl.Navigate(root.progressScene)
        onShopClicked: ctl.Navigate(root.shopScene)
    }
    // The pages open over the tab and its bar.
    CategoryListPage {
        id: categoryPageItem
        z: footer.z + 1 + categoryPage.stackOrder
        list: SubjectDictionariesListController {
            id: categoryPage
            dictionaryAppPage: subjectPage
        }
    }
    BuiltInDictionaryPage {
        id: subjectPageItem
        z: footer.z + 1 + subjectPage.stackOrder
        page: SubjectDictionaryController {
            id: subjectPage
            subjectDictionariesListController: categoryPage
            dictionariesScene: ctl
            exercisesScene: root.exercisesScene
        }
    }
}
