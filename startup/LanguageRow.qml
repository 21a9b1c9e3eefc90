import QtQuick
import startup
import ui

// One row of the native-language list.
ListRow {
    id: row
    required property LanguageController modelData
    objectName: "languageRow_" + modelData.code
    selected: modelData.selected
    plainImage: "btn_select_language"
    selectedImage: "btn_select_language_active"
    onClicked: modelData.tapped()

    ThemedImage {
        id: flag
        objectName: "flag"
        x: 40
        width: 110
        height: 74
        anchors.verticalCenter: parent.verticalCenter
        imageName: row.modelData.flag
    }
    Text {
        id: nativeVersion
        objectName: "nativeVersion"
        x: 190
        y: 28
        font.pixelSize: 48
        font.bold: true
        color: Theme.ink
        text: row.modelData.nativeVersion
    }
    Text {
        id: enVersion
        objectName: "enVersion"
        x: 190
        y: 88
        font.pixelSize: 34
        color: Theme.languageEnglish
        text: row.modelData.enVersion
    }
}
