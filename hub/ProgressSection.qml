import QtQuick
import hub
import ui
import Words.Platform

// A section of the progress panel: a white (by night dark) card with its outline, title and
// description; its content goes below them.
Rectangle {
    id: section
    property string titleKey
    property string descriptionKey
    width: parent ? parent.width : 1000
    radius: 40
    color: Theme.card
    border.color: Theme.outline
    border.width: 3

    Text {
        objectName: "title"
        x: 50; y: 40
        width: parent.width - 100
        elide: Text.ElideRight
        font.pixelSize: 46
        font.bold: true
        color: Theme.accent
        text: (Localization.language, Localization.text(section.titleKey))
    }
    Text {
        objectName: "description"
        x: 50; y: 104
        width: parent.width - 100
        elide: Text.ElideRight
        font.pixelSize: 32
        color: Theme.progressDesc
        text: (Localization.language, Localization.text(section.descriptionKey))
    }
}
