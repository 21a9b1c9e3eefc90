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
    // Room kept free at the right of the title (for buttons beside it).
    property real reservedRight: 0
    width: parent ? parent.width : 1000
    radius: 40
    color: Theme.card
    border.color: Theme.outline
    border.width: 3

    Text {
        objectName: "title"
        x: 50; y: 40
        width: parent.width - 100 - section.reservedRight
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 32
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
        color: Theme.sectionDesc
        text: (Localization.language, Localization.text(section.descriptionKey))
    }
}
