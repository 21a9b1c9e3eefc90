import QtQuick
import app
import lesson
import rewards
import ui
import Words.Platform

// The "Lesson" scene: the lesson bar, the question on screen sliding in over the one before,
// and the lesson-over card at the end.
Item {
    id: root
    objectName: "Lesson"
    anchors.fill: parent

    CameraController { Component.onCompleted: SwitchDesign() }
    LessonController {
        id: lesson
        shown: true
        progressBarController: bar.bar
        lessonOverController: over.over
        unlimitedMode: gift.gift
        heartExerciseReward: heartExercise.heartExercise
        offlineNotice: offlineNotice
        reportNotice: reportNotice
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Item {
        id: questionsWrap
        objectName: "questionsWrap"
        y: bar.height
        width: parent.width
        height: parent.height - bar.height
        clip: true

        // One screen a question, in the order of the questions: the one sliding out, the one on
        // screen, and the next one, built hidden (off to the right, a little between frames)
        // while the learner answers, so that going on only shows it.
        Component {
            id: slotComponent
            Loader {
                id: slot
                property QuestionModeController question
                readonly property bool onScreen: question !== null
                    && (question === lesson.questionMode || question === lesson.previousQuestion)
                objectName: question === null ? ""
                    : question === lesson.questionMode ? "questionMode"
                    : question === lesson.previousQuestion ? "previousQuestion" : "preloadedQuestion"
                x: questionsWrap.width
                width: questionsWrap.width
                height: questionsWrap.height
                // A screen still building when it is wanted on screen is finished at once.
                asynchronous: !onScreen
                active: question !== null
                sourceComponent: question ? screens[question.mode] : null
                // Each screen is built with its question from the start.
                readonly property list<Component> screens: [
                    Component { NewWordMode { question: slot.question } },
                    Component { QuestionMode1 { question: slot.question } },
                    Component { QuestionMode2 { question: slot.question } },
                    Component { QuestionMode3 { question: slot.question } },
                    Component { QuestionMode4 { question: slot.question } },
                    Component { QuestionMode5 { question: slot.question } },
                    Component { QuestionMode6 { question: slot.question } },
                    Component { QuestionMode7 { question: slot.question } }
                ]
            }
        }
        function slotOf(question) {
            for (let k = 0; k < children.length; ++k)
                if (question !== null && children[k].question === question)
                    return children[k]
            return null
        }
        // Drops the screens of questions that left, and adds the ones not built yet.
        function follow() {
            const live = [lesson.previousQuestion, lesson.questionMode, lesson.preloadedQuestion]
            const gone = []
            for (let k = 0; k < children.length; ++k)
                if (children[k].question !== undefined && !live.includes(children[k].question))
                    gone.push(children[k])
            for (const child of gone) {
                child.question = null
                child.destroy()
            }
            for (const question of live)
                if (question && !slotOf(question))
                    slotComponent.createObject(questionsWrap, { question: question })
        }
    }
    ParallelAnimation {
        id: slide
        NumberAnimation { id: slideIn; property: "x"; from: questionsWrap.width; to: 0; duration: 500; easing.type: Easing.InOutCubic }
        NumberAnimation { id: slideOut; property: "x"; from: 0; to: -questionsWrap.width; duration: 500; easing.type: Easing.InOutCubic }
        onFinished: if (lesson.questionMode) lesson.questionMode.AnimationInFinished()
    }
    Connections {
        target: lesson
        function onQuestionModeChanged() {
            questionsWrap.follow()
            slide.stop()
            slideIn.target = questionsWrap.slotOf(lesson.questionMode)
            slideOut.target = questionsWrap.slotOf(lesson.previousQuestion)
            slide.start()
        }
        function onPreloadedQuestionChanged() { questionsWrap.follow() }
    }

    ProgressBar {
        id: bar
        bar.lessonController: lesson
        bar.heartAdvController: heartAdv.heartAdv
        bar.heartFinishSliderController: heartFinish.heartFinish
        bar.freeRefillSliderController: freeRefill.freeRefill
        bar.popupLeaveWithoutSave: leavePopup.popup
    }

    LessonOverScreen { id: over }

    // The heart panels: out of hearts, the ad heart, the gift of a free lesson, the earn-a-heart
    // reward, and the leave-lesson popup.
    FreeRefillSlider { id: freeRefill; freeRefill.progressBarController: bar.bar }
    HeartFinishSlider {
        id: heartFinish
        heartFinish.progressBarController: bar.bar
        onEnableUnlimitedMode: bar.bar.EnableUnlimitedMode()
    }
    HeartAdvPanel { id: heartAdv; progressBar: bar.bar }
    UnlimitedHeartsOverlay { id: gift; gift.lessonController: lesson }
    HeartExercisePanel {
        id: heartExercise
        onExerciseMore: over.over.ContinueWithSceneNoAdv("FreeHeartExercise")
        onLeave: over.over.ContinueWithSceneNoAdv("Game")
    }
    PopupLeaveWithoutSave { id: leavePopup; bar: bar.bar }
    // The word card's report notices: a failed report (its dismissal sends it again), a sent one.
    OfflineNoticeController { id: offlineNotice }
    ReportNoticeController { id: reportNotice }
    NoticePanel { z: 50; notice: offlineNotice; onTapped: offlineNotice.RetryInternetConnection() }
    NoticePanel {
        objectName: "reportNotice"
        z: 50
        notice: reportNotice
        textKey: "REPORT_SENT"
        onTapped: if (lesson.questionMode) lesson.questionMode.card.CloseReportNotice()
    }

    // The countdown opens the scene and starts the lesson; removed once it has slid out.
    Loader {
        id: countdownSlot
        anchors.fill: parent
        z: 100
        sourceComponent: LessonCountdown {
            lessonController: lesson
            onGone: countdownSlot.active = false
        }
    }
}
