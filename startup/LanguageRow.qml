import QtQuick
import startup
import ui

// One row of the native-language list.
Item {
    id: row
    required property LanguageController modelData
    readonly property LanguageController controller: modelData
    objectName: "languageRow_" + modelData.code
    width: 960
    height: 150

    ThemedImage {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        anchors.margins: 8
        name: row.modelData.selected ? "btn_select_language_active" : "btn_select_language"
    }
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
    MouseArea {
        anchors.fill: parent
        onClicked: row.modelData.tapped()
    }
}
