import QtQuick
import hub
import ui
import Words.Platform

// The rate-app and feedback popup: the ask, the remind-later choice, the sorry page and the
// write-to-us form over a dimmed cover, and the sent notice. The exercise list opens the ask and
// the settings panel the form through `popup`; the scene binds the offline notice.
ScreenPanel {
    id: root
    property alias popup: ctl
    property OfflineNoticeController offlineNotice
    property alias reportNotice: sentNotice.notice
    anchors.fill: parent
    opacity: 0

    controller: PopupRateAppController {
        id: ctl
        askRate: askRate.sub
        remindAgain: remindAgain.sub
        sad: sad.sub
        messageUs: messageUs.sub
        offlineNotice: root.offlineNotice
        reportNotice: sentNotice.notice
        inputFieldMsg: inputFieldMsg.text
        inputFieldEmail: inputFieldEmail.text
    }
    Connections {
        target: ctl
        function onFadeInAfter(pauseMs) {
            fadeOut.stop()
            fadeIn.stop()
            pause.duration = pauseMs
            fadeIn.restart()
        }
        function onFadeOut() { fadeIn.stop(); fadeOut.restart() }
    }
    SequentialAnimation {
        id: fadeIn
        PauseAnimation { id: pause; duration: 0 }
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 350; easing.type: Easing.OutCirc }
    }
    NumberAnimation {
        id: fadeOut
        target: root; property: "opacity"; to: 0; duration: 350; easing.type: Easing.OutCirc
        onFinished: ctl.FadeOutFinished()
    }

    Rectangle {
        objectName: "membrane"
        anchors.fill: parent
        color: Theme.membrane
        MouseArea { anchors.fill: parent }
    }

    RateSubPopup {
        id: askRate
        objectName: "askRate"
        sub.objectName: "AskRate"
        popup: ctl
        backgroundName: "popup_ask"
        titleKey: "RATE_ASK_TITLE"
        ThemedImage {
            objectName: "rate_us"
            name: "rate_us"
            y: 250
            width: 420
            height: 360
            anchors.horizontalCenter: parent.horizontalCenter
        }
        RateButton {
            objectName: "rateBtn"
            y: 660
            highlighted: true
            key: "RATE_YES"
            onClicked: ctl.RateAppOnGoogle()
        }
        RateButton {
            objectName: "dislikeBtn"
            y: 820
            key: "RATE_NO"
            onClicked: ctl.SwitchSubPopup(sad.sub)
        }
        TextButton {
            objectName: "laterBtn"
            y: 990
            width: parent.width - 160
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            font.underline: true
            color: Theme.softText
            text: (Localization.language, Localization.text("RATE_LATER"))
            onClicked: ctl.SwitchSubPopup(remindAgain.sub)
        }
    }
    RateSubPopup {
        id: remindAgain
        objectName: "remindAgain"
        popup: ctl
        backgroundName: "popup_later"
        titleKey: "RATE_REMIND_TITLE"
        Column {
            y: 300
            width: parent.width
            spacing: 40
            Repeater {
                model: [
                    { time: "24hours", key: "RATE_24HOURS" },
                    { time: "3days", key: "RATE_3DAYS" },
                    { time: "1week", key: "RATE_1WEEK" },
                    { time: "1month", key: "RATE_1MONTH" }
                ]
                delegate: RateButton {
                    required property var modelData
                    objectName: "remind_" + modelData.time
                    key: modelData.key
                    onClicked: ctl.RemindAgain(modelData.time)
                }
            }
        }
    }
    RateSubPopup {
        id: sad
        objectName: "sad"
        popup: ctl
        backgroundName: "popup_sorry"
        titleKey: "RATE_SORRY_TITLE"
        Text {
            objectName: "sorryDesc"
            x: 100
            y: 320
            width: parent.width - 200
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 42
            color: Theme.sorryText
            text: (Localization.language, Localization.text("RATE_SORRY_DESC"))
        }
        RateButton {
            objectName: "writeBtn"
            y: 660
            key: "SETTINGS_WRITE_US"
            onClicked: ctl.SwitchSubPopup(messageUs.sub)
        }
        RateButton {
            objectName: "noThanksBtn"
            y: 820
            key: "RATE_NO_THANKS"
            onClicked: ctl.ClosePopup()
        }
    }
    RateSubPopup {
        id: messageUs
        objectName: "messageUs"
        popup: ctl
        backgroundName: "popup_write"
        titleKey: "SETTINGS_WRITE_US"
        Text {
            objectName: "writeDesc"
            x: 100
            y: 170
            width: parent.width - 200
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 38
            color: Theme.softText
            text: (Localization.language, Localization.text("RATE_WRITE_DESC"))
        }
        ThemedImage {
            objectName: "inputfield_write"
            name: "inputfield_write"
            x: 80
            y: 300
            width: parent.width - 160
            height: 400
            TextEdit {
                id: inputFieldMsg
                objectName: "inputFieldMsg"
                anchors.fill: parent
                anchors.margins: 36
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                clip: true
                font.pixelSize: 40
                color: Theme.rateInput
            }
            Text {
                anchors.fill: inputFieldMsg
                visible: inputFieldMsg.text.length === 0
                font.pixelSize: 40
                color: Theme.rateInput
                opacity: 0.7
                text: (Localization.language, Localization.text("RATE_MSG_PLACEHOLDER"))
            }
        }
        ThemedImage {
            objectName: "inputfield_email"
            name: "inputfield_email"
            x: 80
            y: 740
            width: parent.width - 160
            height: 120
            TextInput {
                id: inputFieldEmail
                objectName: "inputFieldEmail"
                anchors.fill: parent
                anchors.leftMargin: 36
                anchors.rightMargin: 36
                verticalAlignment: TextInput.AlignVCenter
                clip: true
                inputMethodHints: Qt.ImhEmailCharactersOnly
                font.pixelSize: 40
                color: Theme.rateInput
            }
            Text {
                anchors.fill: inputFieldEmail
                verticalAlignment: Text.AlignVCenter
                visible: inputFieldEmail.text.length === 0
                elide: Text.ElideRight
                font.pixelSize: 40
                color: Theme.rateInput
                opacity: 0.7
                text: (Localization.language, Localization.text("RATE_EMAIL_PLACEHOLDER"))
            }
        }
        RateButton {
            objectName: "sendBtn"
            y: 920
            highlighted: true
            key: "RATE_SEND"
            enabled: !ctl.isSending
            onClicked: ctl.SendMsg()
        }
    }
    NoticePanel {
        id: sentNotice
        objectName: "reportNotice"
        notice: ReportNoticeController {}
        textKey: "REPORT_SENT"
        onTapped: ctl.CloseReportNotice()
    }
}
