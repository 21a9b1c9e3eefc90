import QtQuick
import hub
import ui
import Words.Platform

// One sub-popup of the rate popup: its background picture, title and close icon; the content
// goes inside. Its group alpha follows its controller's fades and reports their end to `popup`.
ScreenPanel {
    id: sub
    property PopupRateAppController popup
    property alias sub: ctl
    property alias titleKey: title.key
    property alias background: bg
    default property alias content: bg.data
    property string backgroundName
    anchors.fill: parent
    controller: RateSubPopupController { id: ctl }

    Connections {
        target: ctl
        function onFadeTo(alpha, seconds) {
            fade.stop()
            if (seconds <= 0) {
                sub.opacity = alpha
                return
            }
            fade.to = alpha
            fade.duration = seconds * 1000
            fade.restart()
        }
    }
    NumberAnimation {
        id: fade
        target: sub; property: "opacity"; easing.type: Easing.OutCirc
        onFinished: if (sub.popup) sub.popup.SubPopupFaded(ctl)
    }

    ThemedImage {
        id: bg
        objectName: "bg"
        name: sub.backgroundName
        width: 900
        height: 1100
        anchors.centerIn: parent
        MouseArea { anchors.fill: parent }

        Text {
            id: title
            property string key
            objectName: "title"
            x: 90
            y: 70
            width: parent.width - 180
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 54
            font.bold: true
            color: Theme.rateTitle
            text: (Localization.language, Localization.text(key))
        }
        ThemedImage {
            objectName: "icon_close_popup"
            name: "icon_close_popup"
            x: parent.width - 100
            y: 30
            width: 70
            height: 70
            MouseArea {
                anchors.fill: parent
                anchors.margins: -20
                onClicked: if (sub.popup) sub.popup.ClosePopup()
            }
        }
    }
}
