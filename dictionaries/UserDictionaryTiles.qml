import QtQuick
import dictionaries
import ui
import Words.Platform

// The learner's dictionaries as tiles inside the exercises panel: the create button, the
// empty-list message `noDictionariesMsg` and one tile per dictionary. Rebuilt each time
// `exercisesScene` is shown; `pages` holds the dictionary pages the tiles open.
Column {
    id: root
    property ScreenController exercisesScene
    property UserDictionaryPages pages
    readonly property DictionariesListController list: ctl
    // as wide as the column that holds it
    width: parent ? parent.width : 1000
    spacing: 20

    DictionariesListController {
        id: ctl
        exercisesScene: root.exercisesScene
        dictionaryPage: root.pages ? root.pages.dictionaryPage : null
        createDictionary: root.pages ? root.pages.createPage : null
        fakeLessonCountdownScene: root.pages ? root.pages.fakeLessonCountdownScene : null
    }
    Binding { target: root.pages; property: "dictionariesList"; value: ctl; when: root.pages !== null }

    Item {
        width: root.width
        height: 110
        Text {
            id: sectionTitle
            objectName: "myDictionariesTitle"
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 50
            font.bold: true
            color: Theme.title
            text: (Localization.language, Localization.text("DIC_MY_TITLE"))
        }
        ThemedImage {
            id: btnCreate
            objectName: "btnCreateDictionary"
            name: "btn_add_words"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 420
            height: 100
            Text {
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                font.pixelSize: 36
                font.bold: true
                color: Theme.dicEditText
                text: (Localization.language, Localization.text("DIC_CREATE"))
            }
            MouseArea { anchors.fill: parent; onClicked: ctl.CreateNewDictionary() }
        }
    }
    Text {
        id: noDictionariesMsg
        objectName: "noDictionariesMsg"
        visible: ctl.noDictionariesMsg
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: 38
        color: Theme.dicSectionDesc
        text: (Localization.language, Localization.text("DIC_EMPTY"))
    }
    Column {
        id: dictionaryList
        objectName: "dictionaryList"
        width: root.width
        spacing: 16
        Repeater {
            model: ctl.tiles
            delegate: UserDictionaryTile {}
        }
    }
}
