import QtQuick
import lesson
import ui
import Words.Platform

// The word card: the whole word with its picture, level, article, definition, two example
// sentences with their translations and sound buttons, the remove/reset/report buttons and
// their popups; as an answer card it opens from below with the result and a cheer-up line.
ScreenPanel {
    id: wrap
    objectName: "wordCard"
    property NewWordModeController card
    controller: card
    width: parent ? parent.width : 1080
    height: parent ? parent.height : 1590

    readonly property bool answered: card && card.result !== ""
    readonly property color resultColor: card && card.result === "correct" ? Theme.rightText : Theme.wrongText
    readonly property bool muted: card ? card.soundMuted : false

    component SoundRow: Row {
        id: sounds
        property int which: 0
        property bool grey: true
        spacing: 16
        BtnPlayWord {
            id: normalSpeed
            objectName: sounds.which === 0 ? (wrap.muted ? "soundMute" : "soundEnabled")
                                           : (wrap.muted ? "soundMuteSentence" + sounds.which : "soundEnabledSentence" + sounds.which)
            asker: "wordCard." + objectName
            grey: sounds.grey
            muted: wrap.muted
            width: sounds.which === 0 ? 110 : 84; height: width
            onClicked: wrap.muted ? wrap.card.ShowPopupMute() : wrap.card.PlayAudio(sounds.which, false, normalSpeed.asker)
        }
        BtnSlowSound {
            id: slowly
            objectName: sounds.which === 0 ? "playSlowlyBtn" : "playSentence" + sounds.which + "SlowlyBtn"
            asker: "wordCard." + objectName
            visible: !wrap.muted
            buttonShape: sounds.which === 0 ? "round" : "noshape"
            scale: sounds.which === 0 ? 0.9 : 0.75
            onClicked: wrap.card.PlayAudio(sounds.which, true, slowly.asker)
        }
    }
    component Sentence: Column {
        id: sentence
        property int which: 1
        property string alien
        property string translation
        width: parent.width
        spacing: 8
        visible: alien !== ""
        Row {
            width: parent.width
            spacing: 16
            SoundRow { which: sentence.which; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "sentence" + sentence.which + "Alien"
                visible: !wrap.card.isTranslated
                width: parent.width - 230
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                // Escaped word text with the word marked (the controller builds it).
                textFormat: Text.StyledText
                font.pixelSize: 40
                color: Theme.cardText
                text: sentence.alien
            }
            Text {
                objectName: "sentence" + sentence.which + "Native"
                visible: wrap.card.isTranslated
                width: parent.width - 230
                anchors.verticalCenter: parent.verticalCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                font.pixelSize: 40
                color: Theme.cardText
                text: sentence.translation
            }
        }
    }
    component ExtraButton: ThemedImage {
        id: extra
        property string icon
        property string textKey
        signal clicked()
        width: 300; height: 130
        name: "btn_word_extra"
        Row {
            anchors.centerIn: parent
            spacing: 12
            ThemedImage { width: 60; height: 60; name: extra.icon; anchors.verticalCenter: parent.verticalCenter }
            // Long texts shrink, and wrap onto a second line if they must.
            TextMetrics { id: fullWidth; font.pixelSize: 36; text: label.text }
            Text {
                id: label
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(fullWidth.boundingRect.width) + 8, 190)
                height: 116
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 20
                font.pixelSize: 36
                color: Theme.cardExtraText
                text: (Localization.language, Localization.text(extra.textKey))
            }
        }
        MouseArea { anchors.fill: parent; onClicked: extra.clicked() }
    }

    Rectangle {
        id: sectionBg1
        objectName: "sectionBg1"
        anchors.fill: parent
        anchors.margins: 30
        radius: 50
        color: Theme.card
        border.color: Theme.outline
        border.width: 4

        Flickable {
            id: scroll
            objectName: "cardScroll"
            x: 50; y: 30
            width: parent.width - 100
            height: extraBtns.y - 20 - y
            contentHeight: content.height
            clip: true
            Column {
                id: content
                width: parent.width
                spacing: 14
                Row {
                    id: header
                    visible: wrap.answered
                    spacing: 20
                    anchors.horizontalCenter: parent.horizontalCenter
                    ThemedImage {
                        id: emojiCorrect
                        objectName: "emojiCorrect"
                        visible: wrap.card && wrap.card.result === "correct" && wrap.card.cheerup !== ""
                        width: 90; height: 90
                        name: "emoji_correct"
                    }
                    ThemedImage {
                        id: emojiWrong
                        objectName: "emojiWrong"
                        visible: wrap.card && wrap.card.result === "wrong" && wrap.card.cheerup !== ""
                        width: 90; height: 90
                        name: "emoji_wrong"
                    }
                    Text {
                        id: correctCheerup
                        objectName: wrap.card && wrap.card.result === "correct" ? "correctCheerup" : "wrongCheerup"
                        anchors.verticalCenter: parent.verticalCenter
                        font.pixelSize: 52; font.bold: true
                        color: wrap.resultColor
                        text: wrap.card && wrap.card.cheerup ? (Localization.language, Localization.text(wrap.card.cheerup)) : ""
                    }
                }
                Image {
                    id: wordPic
                    objectName: "wordPic"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 420; height: 300
                    sourceSize.width: Math.ceil(420 * Theme.pictureScale)
                    sourceSize.height: Math.ceil(300 * Theme.pictureScale)
                    // Decoded off the interface thread: the card opens only after the answer.
                    asynchronous: true
                    fillMode: Image.PreserveAspectFit
                    source: wrap.card ? wrap.card.wordPic : ""
                }
                Row {
                    spacing: 24
                    Text {
                        id: wordAlien
                        objectName: "wordAlien"
                        textFormat: Text.PlainText
                        font.pixelSize: 76; font.bold: true
                        color: Theme.wordAlien
                        text: wrap.card ? wrap.card.wordAlien : ""
                    }
                    ThemedImage {
                        id: lvBg
                        objectName: "lvBg"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: lv.text !== ""
                        width: 130; height: 76
                        name: "icon_level"
                        Text {
                            id: lv
                            objectName: "level"
                            anchors.centerIn: parent
                            textFormat: Text.PlainText
                            font.pixelSize: 38; font.bold: true
                            color: Theme.cardLevel
                            text: wrap.card ? wrap.card.level : ""
                        }
                    }
                }
                Row {
                    spacing: 18
                    Image {
                        id: transcriptionFlagGB
                        objectName: "transcriptionFlagGB"
                        anchors.verticalCenter: parent.verticalCenter
                        width: 60; height: 44
                        sourceSize.width: Math.ceil(60 * Theme.pictureScale)
                        sourceSize.height: Math.ceil(44 * Theme.pictureScale)
                        source: wrap.card ? Theme.url(wrap.card.transcriptionFlagGB) : ""
                    }
                    Text {
                        id: transcriptionGB
                        objectName: "transcriptionGB"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 40
                        color: Theme.cardScript
                        text: wrap.card && wrap.card.transcriptionGB ? "/" + wrap.card.transcriptionGB + "/" : ""
                    }
                    SoundRow { which: 0; grey: false; anchors.verticalCenter: parent.verticalCenter }
                }
                Text {
                    id: wordNative
                    objectName: "wordNative"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font.pixelSize: 54
                    color: Theme.wordNative
                    text: wrap.card ? wrap.card.wordNative : ""
                }
                Row {
                    visible: wrap.card && wrap.card.articleText !== ""
                    spacing: 14
                    ThemedImage { id: articleIcon; objectName: "articleIcon"; width: 56; height: 56; name: "icon_article" }
                    Text {
                        id: articleText
                        objectName: "articleText"
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        font.pixelSize: 40
                        color: Theme.cardText
                        text: wrap.card ? wrap.card.articleText : ""
                    }
                }
                Text {
                    id: interpretation
                    objectName: "interpretation"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    textFormat: Text.PlainText
                    font.pixelSize: 40
                    font.italic: true
                    color: Theme.cardText
                    text: wrap.card ? wrap.card.interpretation : ""
                }
                Rectangle {
                    id: sectionBg2
                    objectName: "sectionBg2"
                    width: parent.width
                    height: sentences.height + 60
                    radius: 36
                    color: Theme.card
                    border.color: Theme.outline
                    border.width: 4
                    Column {
                        id: sentences
                        x: 30; y: 30
                        width: parent.width - 60
                        spacing: 20
                        Item {
                            width: parent.width
                            height: 96
                            Text {
                                id: sentenceTitle
                                objectName: "sentenceTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                font.pixelSize: 38; font.bold: true
                                color: Theme.cardSpeech
                                text: (Localization.language, Localization.text("CARD_EXAMPLES"))
                            }
                            ThemedImage {
                                id: translateBtn
                                objectName: "translateBtn"
                                visible: wrap.card && wrap.card.translateBtn
                                anchors.right: parent.right
                                width: 320; height: 96
                                name: "btn_translate"
                                Text {
                                    id: translateBtnTxt
                                    anchors.centerIn: parent
                                    font.pixelSize: 36
                                    color: Theme.cardText
                                    text: (Localization.language, Localization.text("CARD_TRANSLATE"))
                                }
                                MouseArea { anchors.fill: parent; onClicked: wrap.card.TranslateCard() }
                            }
                        }
                        Sentence { which: 1; alien: wrap.card ? wrap.card.sentence1Alien : ""; translation: wrap.card ? wrap.card.sentence1Native : "" }
                        Sentence { which: 2; alien: wrap.card ? wrap.card.sentence2Alien : ""; translation: wrap.card ? wrap.card.sentence2Native : "" }
                    }
                }
                Text {
                    id: dontAgree
                    objectName: "dontAgreeBtn"
                    anchors.horizontalCenter: parent.horizontalCenter
                    font.pixelSize: 36
                    font.underline: true
                    color: Theme.cardSpeech
                    text: (Localization.language, Localization.text("CARD_DONT_AGREE"))
                    MouseArea { anchors.fill: parent; onClicked: wrap.card.ShowPopupDontAgree() }
                }
            }
        }
        // The remove/reset/report row stays above the next button, clear of the scrolled text.
        Row {
            id: extraBtns
            objectName: "extraBtns"
            x: scroll.x
            anchors.bottom: nextQuestionBtn.top
            anchors.bottomMargin: 24
            spacing: (scroll.width - 3 * 300) / 2
            ExtraButton { id: extraBtn1; objectName: "extraBtn1"; icon: "icon_remove"; textKey: "CARD_REMOVE"; onClicked: wrap.card.ShowPopupRemoveWord() }
            ExtraButton { id: extraBtn2; objectName: "extraBtn2"; icon: "icon_reset"; textKey: "CARD_RESET"; onClicked: wrap.card.ShowPopupResetWord() }
            ExtraButton { id: extraBtn3; objectName: "extraBtn3"; icon: "icon_report"; textKey: "CARD_REPORT"; onClicked: wrap.card.ShowPopupReportContent() }
        }
        ImageButton {
            id: nextQuestionBtn
            objectName: "nextQuestionBtn"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 40
            width: 700; height: 160
            name: wrap.card ? wrap.card.nextQuestionBtnImage : "btn_continue"
            enabled: wrap.card ? wrap.card.isNextBtnEnabled : false
            text: wrap.card ? (Localization.language, Localization.text(wrap.card.nextQuestionBtnTxt)) : ""
            label.objectName: "nextQuestionBtnTxt"
            label.color: Theme.continueText
            onClicked: wrap.card.NextQuestion()
        }
    }

    WordCardPopups { card: wrap.card }
}
