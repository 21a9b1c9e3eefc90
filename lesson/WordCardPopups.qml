import QtQuick
import lesson
import ui
import Words.Platform

// The word card's popups: remove and reset (confirm or cancel), sound muted and don't agree
// (information), the report kind and the free-text report. Each is built only while it is
// shown, so a card costs nothing for the popups it never opens.
Item {
    id: root
    property NewWordModeController card
    anchors.fill: parent

    component PopupText: Text {
        property string key
        x: 50; width: parent.width - 100
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: (Localization.language, Localization.text(key))
    }
    component Title: PopupText { objectName: "title"; y: 60; font.pixelSize: 54; font.bold: true; color: Theme.popupTitle }
    component Desc: PopupText { objectName: "desc"; y: 190; font.pixelSize: 40; color: Theme.popupDesc }
    component Action: Text {
        property string key
        signal clicked()
        font.pixelSize: 46; font.bold: true
        color: Theme.link
        text: (Localization.language, Localization.text(key))
        MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: parent.clicked() }
    }
    // A popup that asks before it acts on the card's word.
    component ConfirmPopup: LessonPopup {
        id: confirm
        property string titleKey
        property string descKey
        property string saveKey
        signal confirmed()
        onMembraneClicked: root.card.ClosePopup(confirm.popup)
        Title { key: confirm.titleKey }
        Desc { key: confirm.descKey }
        Action { objectName: "saveTxt"; key: confirm.saveKey; x: parent.width - width - 80; y: parent.height - 110; onClicked: confirm.confirmed() }
        Action { objectName: "cancelTxt"; key: "POPUP_RELOAD_CANCEL"; x: 80; y: parent.height - 110; onClicked: root.card.ClosePopup(confirm.popup) }
    }
    // Holds a popup while its controller shows it.
    component PopupSlot: Loader {
        property PopupController popup
        anchors.fill: parent
        active: popup !== null && popup.shown
    }
    component InfoPopup: LessonPopup {
        id: info
        property string titleKey
        property string descKey
        onMembraneClicked: root.card.ClosePopup(info.popup)
        box.height: 420
        Title { key: info.titleKey }
        Desc { key: info.descKey }
    }

    PopupSlot {
        popup: root.card ? root.card.popupRemoveWord : null
        sourceComponent: ConfirmPopup {
            objectName: "popupRemoveWord"
            popup: root.card ? root.card.popupRemoveWord : null
            titleKey: "POPUP_REMOVE_TITLE"; descKey: "POPUP_REMOVE_DESC"; saveKey: "CARD_REMOVE"
            onConfirmed: root.card.RemoveWord()
        }
    }
    PopupSlot {
        popup: root.card ? root.card.popupResetWord : null
        sourceComponent: ConfirmPopup {
            objectName: "popupResetWord"
            popup: root.card ? root.card.popupResetWord : null
            titleKey: "POPUP_RESET_TITLE"; descKey: "POPUP_RESET_DESC"; saveKey: "CARD_RESET"
            onConfirmed: root.card.ResetWordStats()
        }
    }
    PopupSlot {
        popup: root.card ? root.card.popupSoundMuted : null
        sourceComponent: InfoPopup {
            objectName: "popupSoundMuted"
            popup: root.card ? root.card.popupSoundMuted : null
            titleKey: "POPUP_MUTED_TITLE"; descKey: "POPUP_MUTED_DESC"
        }
    }
    PopupSlot {
        popup: root.card ? root.card.popupDontAgree : null
        sourceComponent: InfoPopup {
            objectName: "popupDontAgree"
            popup: root.card ? root.card.popupDontAgree : null
            titleKey: "POPUP_DONTAGREE_TITLE"; descKey: "POPUP_DONTAGREE_DESC"
        }
    }
    PopupSlot {
        popup: root.card ? root.card.popupReportContent : null
        sourceComponent: LessonPopup {
            id: report
            objectName: "popupReportContent"
            popup: root.card ? root.card.popupReportContent : null
            box.height: 760
            onMembraneClicked: root.card.ClosePopup(report.popup)
            Title { key: "REPORT_TITLE" }
            Column {
                y: 200
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 50
                Action { objectName: "translation"; key: "REPORT_TRANSLATION"; anchors.horizontalCenter: parent.horizontalCenter; onClicked: { root.card.ReportTranslation(); root.card.ClosePopup(report.popup) } }
                Action { objectName: "foto"; key: "REPORT_IMAGE"; anchors.horizontalCenter: parent.horizontalCenter; onClicked: { root.card.ReportImage(); root.card.ClosePopup(report.popup) } }
                Action { objectName: "audioFile"; key: "REPORT_AUDIO"; anchors.horizontalCenter: parent.horizontalCenter; onClicked: { root.card.ReportAudio(); root.card.ClosePopup(report.popup) } }
                Action { objectName: "other"; key: "REPORT_OTHER"; anchors.horizontalCenter: parent.horizontalCenter; onClicked: root.card.ShowPopupOtherReport(report.popup) }
            }
        }
    }
    PopupSlot {
        popup: root.card ? root.card.popupOtherReport : null
        sourceComponent: LessonPopup {
            id: otherReport
            objectName: "popupOtherReport"
            popup: root.card ? root.card.popupOtherReport : null
            box.height: 620
            onMembraneClicked: root.card.ClosePopup(otherReport.popup)
            Title { key: "REPORT_OTHER_TITLE" }
            ThemedImage {
                id: searchField
                objectName: "searchField"
                y: 200
                anchors.horizontalCenter: parent.horizontalCenter
                width: 760; height: 140
                name: "search_field"
                TextInput {
                    id: searchText
                    objectName: "searchText"
                    anchors.fill: parent
                    anchors.margins: 30
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    font.pixelSize: 40
                    color: Theme.placeholder
                    text: root.card ? root.card.reportOtherText : ""
                    onTextEdited: root.card.reportOtherText = text
                    Text {
                        id: placeHolder
                        objectName: "placeHolder"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: searchText.text === ""
                        font.pixelSize: 40
                        color: Theme.placeholder
                        text: (Localization.language, Localization.text("REPORT_OTHER_PLACEHOLDER"))
                    }
                }
            }
            Action { objectName: "saveTxt"; key: "REPORT_SEND"; x: parent.width - width - 80; y: parent.height - 110; onClicked: { root.card.ReportOther(); root.card.ClosePopup(otherReport.popup) } }
            Action { objectName: "cancelTxt"; key: "POPUP_RELOAD_CANCEL"; x: 80; y: parent.height - 110; onClicked: root.card.ClosePopup(otherReport.popup) }
        }
    }
}
