import QtQuick
import startup
import Words.Platform

// The "Intro" scene: introduction pages, native-language list, level choice and placement test,
// registration.
Item {
    id: root
    objectName: "Intro"
    anchors.fill: parent

    AudioManagerController {}
    CameraController { Component.onCompleted: SwitchDesign() }

    // ---- introduction pages ----
    Item {
        id: hello
        objectName: "hello"
        anchors.fill: parent

        IntroPage { id: page1; number: 1 }
        IntroPage { id: page2; number: 2; visible: false }
        IntroPage { id: page3; number: 3; visible: false }
        IntroPage { id: page4; number: 4; visible: false }

        MultiPointTouchArea {
            anchors.fill: parent
            mouseEnabled: true
            maximumTouchPoints: 5
            property int fingers: 0
            onPressed: (points) => { fingers += points.length; for (const p of points) helloCtl.Touch(0, p.x, p.y, fingers) }
            onUpdated: (points) => { for (const p of points) helloCtl.Touch(1, p.x, p.y, fingers) }
            onReleased: (points) => { for (const p of points) helloCtl.Touch(2, p.x, p.y, fingers); fingers = Math.max(0, fingers - points.length) }
            onCanceled: (points) => { fingers = 0 }
        }

        Row {
            id: dots
            y: 1580
            spacing: 30
            anchors.horizontalCenter: parent.horizontalCenter
            Item {
                width: 36; height: 36
                Image { id: dotPlain1; anchors.fill: parent; sourceSize: Qt.size(36, 36) }
                Image { id: dotMark1; anchors.fill: parent; sourceSize: Qt.size(36, 36); visible: true }
            }
            Item {
                width: 36; height: 36
                Image { id: dotPlain2; anchors.fill: parent; sourceSize: Qt.size(36, 36) }
                Image { id: dotMark2; anchors.fill: parent; sourceSize: Qt.size(36, 36); visible: false }
            }
            Item {
                width: 36; height: 36
                Image { id: dotPlain3; anchors.fill: parent; sourceSize: Qt.size(36, 36) }
                Image { id: dotMark3; anchors.fill: parent; sourceSize: Qt.size(36, 36); visible: false }
            }
            Item {
                width: 36; height: 36
                Image { id: dotPlain4; anchors.fill: parent; sourceSize: Qt.size(36, 36) }
                Image { id: dotMark4; anchors.fill: parent; sourceSize: Qt.size(36, 36); visible: false }
            }
        }

        ImageButton {
            id: startButton
            objectName: "introStart"
            width: 700
            height: 160
            y: 1680
            anchors.horizontalCenter: parent.horizontalCenter
            text: (Localization.language, Localization.text("INTRO_START"))
            onClicked: helloCtl.Begin()
        }
    }

    HelloController {
        id: helloCtl
        panel: hello
        selectLanguage: languagePanel
        screenHeight: 1920
        bg1: page1; bg2: page2; bg3: page3; bg4: page4
        dot1: dotPlain1; dot2: dotPlain2; dot3: dotPlain3; dot4: dotPlain4
        dot1_active: dotMark1; dot2_active: dotMark2; dot3_active: dotMark3; dot4_active: dotMark4
        btn_start: startButton
        startTxt: startButton.label
        screenshot1: page1.screenshot; screenshot2: page2.screenshot; screenshot3: page3.screenshot; screenshot4: page4.screenshot
        title1: page1.title; title2: page2.title; title3: page3.title; title4: page4.title
        desc1: page1.desc; desc2: page2.desc; desc3: page3.desc; desc4: page4.desc
    }

    // ---- native-language list ----
    Rectangle {
        id: languagePanel
        objectName: "selectLanguage"
        anchors.fill: parent
        visible: false

        Text {
            id: languageTitle
            y: 110
            width: 960
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 62
            font.bold: true
            text: (Localization.language, Localization.text("LANGUAGE_TITLE"))
        }
        Flickable {
            id: languageFlick
            x: 60; y: 280
            width: 960; height: 1260
            clip: true
            contentHeight: languageColumn.height
            Column { id: languageColumn; width: 960 }
        }
        ImageButton {
            id: languageContinue
            objectName: "languageContinue"
            width: 700; height: 160
            y: 1580
            anchors.horizontalCenter: parent.horizontalCenter
            text: (Localization.language, Localization.text("LANGUAGE_CONTINUE"))
            onClicked: languageCtl.Continue()
        }
        Text {
            objectName: "skipTest"
            y: 1780
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 40
            color: "#A7B3DA"
            text: (Localization.language, Localization.text("LANGUAGE_SKIP_TEST"))
            MouseArea { anchors.fill: parent; anchors.margins: -20; enabled: languageCtl.continueEnabled; onClicked: languageCtl.SkipTestContinue() }
        }
    }
    Component { id: languageRow; LanguageRow {} }
    SelectLanguageController {
        id: languageCtl
        objectName: "languageCtl"
        panel: languagePanel
        testController: testCtl
        registerFakeEmail: registerPanel
        languageList: languageColumn
        rowTemplate: languageRow
        bg: languagePanel
        continueBtnBg: languageContinue
        continueBtnTxt: languageContinue.label
        selectLanguageTxt: languageTitle
    }

    // ---- level choice and placement test ----
    Rectangle {
        id: testScreen
        objectName: "testScreen"
        anchors.fill: parent
        visible: false
        color: NightMode.isNight() ? "#273241" : "#F7F6FD"

        Item {
            id: levelPanel
            objectName: "selectLevel"
            anchors.fill: parent
            visible: false
            Text {
                id: levelTitle
                y: 160
                width: 960
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 62
                font.bold: true
                text: (Localization.language, Localization.text("LEVEL_TITLE"))
            }
            Column {
                y: 420
                spacing: 40
                anchors.horizontalCenter: parent.horizontalCenter
                ImageButton {
                    id: levelBtn0
                    objectName: "level_A1_0"
                    width: 860; height: 180
                    text: (Localization.language, Localization.text("LEVEL_BEGINNER"))
                    label.color: "#475C98"
                    onClicked: levelCtl.SelectLevel("A1")
                }
                ImageButton {
                    id: levelBtn1
                    objectName: "level_A2_1"
                    width: 860; height: 180
                    text: (Localization.language, Localization.text("LEVEL_ELEMENTARY"))
                    label.color: "#475C98"
                    onClicked: levelCtl.SelectLevel("A2")
                }
                ImageButton {
                    id: levelBtn2
                    objectName: "level_B1_2"
                    width: 860; height: 180
                    text: (Localization.language, Localization.text("LEVEL_INTERMEDIATE"))
                    label.color: "#475C98"
                    onClicked: levelCtl.SelectLevel("B1")
                }
                ImageButton {
                    id: levelBtn3
                    objectName: "level_B2_3"
                    width: 860; height: 180
                    text: (Localization.language, Localization.text("LEVEL_ADVANCED"))
                    label.color: "#475C98"
                    onClicked: levelCtl.SelectLevel("B2")
                }
                ImageButton {
                    id: levelBtn4
                    objectName: "level_A1_4"
                    width: 860; height: 180
                    text: (Localization.language, Localization.text("LEVEL_IDONTKNOW"))
                    label.color: "#475C98"
                    onClicked: levelCtl.SelectLevel("A1")
                }
            }
        }
        SelectLevelController {
            id: levelCtl
            panel: levelPanel
            testController: testCtl
            title: levelTitle
            btnBeginner: levelBtn0; btnElementary: levelBtn1
            btnIntermediate: levelBtn2; btnAdvanced: levelBtn3
            btnIdontknow: levelBtn4
        }

        Item {
            id: manualPanel
            objectName: "testManual"
            width: 1080; height: 1920
            visible: false
            Text {
                y: 140
                width: 960
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 62
                font.bold: true
                color: "#2EC4C7"
                text: (Localization.language, Localization.text("TEST_MANUAL_TITLE"))
            }
            Image {
                id: manualBg
                x: 60; y: 300; width: 960; height: 520
                sourceSize: Qt.size(width, height)
                source: ResourceImages.themed("bg_question_no_image_test")
                Text {
                    anchors.fill: parent
                    anchors.margins: 60
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 44
                    color: NightMode.isNight() ? "#E8D6CB" : "#475C98"
                    text: (Localization.language, Localization.text("TEST_MANUAL_TEXT"))
                }
            }
            Column {
                x: 90; y: 880
                spacing: 26
                Repeater {
                    model: 4
                    delegate: Image {
                        required property int index
                        width: 900; height: 130
                        sourceSize: Qt.size(width, height)
                        source: ResourceImages.themed(index === 1 ? "icon_btn_active" : "icon_btn_nonactive")
                        Image {
                            visible: index === 1
                            x: 760; y: 50; width: 120; height: 120
                            sourceSize: Qt.size(width, height)
                            source: ResourceImages.url("Images/u_icon_hand")
                        }
                    }
                }
            }
            ImageButton {
                objectName: "testStart"
                width: 700; height: 160
                y: 1580
                anchors.horizontalCenter: parent.horizontalCenter
                source: ResourceImages.themed("btn_start_test")
                text: (Localization.language, Localization.text("TEST_MANUAL_START"))
                onClicked: testCtl.StartTest()
            }
        }

        Item {
            id: questionsArea
            objectName: "questionsWrap"
            anchors.fill: parent
            visible: false
        }

        Rectangle {
            id: resultPanel
            objectName: "testResult"
            anchors.fill: parent
            visible: false
            color: NightMode.isNight() ? "#273241" : "#F7F6FD"
            Text {
                y: 220
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 64
                font.bold: true
                color: "#2EC4C7"
                text: (Localization.language, Localization.text("TEST_RESULT_TITLE"))
            }
            Text { id: resultLevel; y: 440; anchors.horizontalCenter: parent.horizontalCenter; font.pixelSize: 110; font.bold: true }
            Text {
                id: resultFull
                y: 640; width: 900
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 50
            }
            Text {
                id: resultThanks
                y: 800; width: 900
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: 40
                text: (Localization.language, Localization.text("TEST_RESULT_THANKS"))
            }
            ImageButton {
                id: resultStart
                objectName: "resultStart"
                width: 700; height: 160; y: 1240
                anchors.horizontalCenter: parent.horizontalCenter
                text: (Localization.language, Localization.text("TEST_RESULT_START"))
                onClicked: testCtl.StartLearning()
            }
            ImageButton {
                id: resultAnswers
                objectName: "resultAnswers"
                width: 700; height: 160; y: 1440
                anchors.horizontalCenter: parent.horizontalCenter
                text: (Localization.language, Localization.text("TEST_RESULT_SHOW_ANSWERS"))
                label.color: "#5E2EBA"
                onClicked: testCtl.ShowTestAnswers()
            }
            Text {
                id: resultRepeat
                objectName: "resultRepeat"
                y: 1680
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 44
                text: (Localization.language, Localization.text("TEST_RESULT_REPEAT"))
                MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: testCtl.RepeatTest() }
            }
        }
        TestResultController {
            panel: resultPanel
            fullLevelTxt: resultFull
            levelTxt: resultLevel
            thankTxt: resultThanks
            startStudyBtn: resultStart
            showAnswersBtn: resultAnswers
            repeatTestTxt: resultRepeat
        }

        Rectangle {
            id: answersPanel
            objectName: "testAnswers"
            anchors.fill: parent
            visible: false
            Image {
                id: answersClose
                objectName: "answersClose"
                x: 60; y: 90; width: 90; height: 90
                sourceSize: Qt.size(width, height)
                MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: testCtl.CloseTestAnswers() }
            }
            Text {
                y: 100
                anchors.horizontalCenter: parent.horizontalCenter
                font.pixelSize: 56
                font.bold: true
                color: "#2EC4C7"
                text: (Localization.language, Localization.text("TEST_ANSWERS_TITLE"))
            }
            Image {
                id: answersPic
                x: 60; y: 220; width: 960; height: 150
                sourceSize: Qt.size(width, height)
                Text { id: answersMistakes; anchors.centerIn: parent; font.pixelSize: 46; font.bold: true }
            }
            Rectangle {
                id: answersSlider
                x: 40; y: 400; width: 1000; height: 1480
                radius: 30
                Flickable {
                    anchors.fill: parent
                    anchors.margins: 20
                    clip: true
                    contentHeight: answersColumn.height
                    Column { id: answersColumn; width: 960 }
                }
            }
        }
        Component { id: answerRow; TestAnswerRow {} }
        TestAnswersController {
            panel: answersPanel
            testController: testCtl
            answerList: answersColumn
            rowTemplate: answerRow
            mistakesAmountTxt: answersMistakes
            cancelBtn: answersClose
            bg: answersPanel
            sliderBg: answersSlider
            questionWordPic: answersPic
        }
    }
    Component { id: questionTemplate; TestQuestionScreen {} }
    TestController {
        id: testCtl
        objectName: "testCtl"
        panel: testScreen
        selectLevel: levelPanel
        testManual: manualPanel
        questionsWrap: questionsArea
        testResult: resultPanel
        testAnswers: answersPanel
        registerFakeEmail: registerPanel
        questionTemplate: questionTemplate
    }

    // ---- registration ----
    Rectangle {
        id: registerPanel
        objectName: "register"
        anchors.fill: parent
        visible: false
        Image { id: registerLoader; anchors.fill: parent; sourceSize: Qt.size(1080, 1920) }
        Text {
            id: registerLine1
            y: 1030
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 80
            font.bold: true
            text: (Localization.language, Localization.text("REGISTER_LINE1"))
        }
        Text {
            id: registerLine2
            y: 1160; width: 880
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 44
            text: (Localization.language, Localization.text("REGISTER_LINE2"))
        }
    }
    ProgressPopup { id: registerPopup; titleKey: "POPUP_REGISTER_TITLE"; descKey: "POPUP_REGISTER_DESC" }
    PopupRegisterNewUserController {
        id: registerPopupCtl
        panel: registerPopup
        popup: registerPopup
        bg: registerPopup.box
        membrane: registerPopup.membrane
        title: registerPopup.title
        desc: registerPopup.desc
        number: registerPopup.number
        progressAmount: registerPopup.number
    }
    RegisterController {
        panel: registerPanel
        offlineNotice: offlineCtl
        selectLanguage: languagePanel
        popupRegisterNewUserController: registerPopupCtl
        bg: registerPanel
        loader: registerLoader
        line1: registerLine1
        line2: registerLine2
    }

    NoticePanel { id: offlinePanel; objectName: "offlineNotice"; textKey: "NOTICE_OFFLINE"; onTapped: offlineCtl.RetryInternetConnection() }
    OfflineNoticeController {
        id: offlineCtl
        panel: offlinePanel
        message: offlinePanel.message
        bg: offlinePanel.bg
        membrane: offlinePanel.membrane
        desc: offlinePanel.desc
    }
}
