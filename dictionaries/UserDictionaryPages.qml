import QtQuick
import dictionaries
import ui

// The pages of the learner's dictionaries, over the hub: the dictionary page, the edit page, the
// create page and the word search. Placed once in the scene (it fills it); the tiles
// (UserDictionaryTiles) open its pages. The scene binds the header, the ad offer and the
// countdown backdrop.
Item {
    id: root
    property QtObject profileHeaderController
    property QtObject advertisingController
    property QtObject adWatchOfferController
    property ScreenController fakeLessonCountdownScene
    // Set by the tiles.
    property DictionariesListController dictionariesList
    readonly property DictionaryController dictionaryPage: dictionaryCtl
    readonly property CreateDictionaryController createPage: createCtl
    readonly property EditDictionaryController editPage: editCtl
    readonly property AddWordPageController searchPage: searchCtl
    anchors.fill: parent
    // Above the panels of the scene while one of its pages is in front.
    z: Math.max(dictionaryPanel.z, editPanel.z, createPanel.z, searchPanel.z)

    DictionaryPagePanel {
        id: dictionaryPanel
        objectName: "dictionaryPage"
        page: DictionaryController {
            id: dictionaryCtl
            profileHeaderController: root.profileHeaderController
            advertisingController: root.advertisingController
            adWatchOfferController: root.adWatchOfferController
            fakeLessonCountdownScene: root.fakeLessonCountdownScene
            dictionariesListController: root.dictionariesList
            editDictionaryPage: editCtl
        }
    }
    ComposerPage {
        id: editPanel
        objectName: "editDictionaryPage"
        titleKey: "DIC_EDIT_TITLE"
        cancelColor: Theme.dicCancelEdit
        saveColor: Theme.link
        page: EditDictionaryController {
            id: editCtl
            dictionariesListController: root.dictionariesList
            addWordPage: searchCtl
        }
    }
    ComposerPage {
        id: createPanel
        objectName: "createDictionaryPage"
        titleKey: "DIC_CREATE_TITLE"
        page: CreateDictionaryController {
            id: createCtl
            dictionariesListController: root.dictionariesList
            addWordPage: searchCtl
        }
    }
    WordSearchPanel {
        id: searchPanel
        objectName: "addWordPage"
        page: AddWordPageController {
            id: searchCtl
            createDictionaryController: createCtl
            editDictionaryController: editCtl
            dictionaryController: dictionaryCtl
        }
    }
}
