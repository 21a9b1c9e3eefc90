import QtQuick
import ui
import Words.Platform

// A button of the rate popup: the plain or the highlighted picture with its text.
ImageButton {
    property string key
    property bool highlighted: false
    width: 720
    height: 130
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    name: highlighted ? "btn_rateus_hightlight" : "btn_rateus"
    label.color: Theme.ink
    label.font.pixelSize: 44
    label.fontSizeMode: Text.HorizontalFit
    label.minimumPixelSize: 28
    text: (Localization.language, Localization.text(key))
}
