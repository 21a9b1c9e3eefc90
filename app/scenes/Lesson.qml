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

        readonly property list<Component> screens: [
            Component { NewWordMode {} }, Component { QuestionMode1 {} }, Component { QuestionMode2 {} },
            Component { QuestionMode3 {} }, Component { QuestionMode4 {} }, Component { QuestionMode5 {} },
            Component { QuestionMode6 {} }, Component { QuestionMode7 {} }
        ]
        component QuestionSlot: Loader {
            id: slot
            property QuestionModeController question
            width: questionsWrap.width
            height: questionsWrap.height
            active: question !== null
            sourceComponent: question ? questionsWrap.screens[question.mode] : null
            onLoaded: item.question = Qt.binding(() => slot.question)
        }
        // The question sliding out to the left, and the one sliding in from the right.
        QuestionSlot { id: previous; objectName: "previousQuestion"; question: lesson.previousQuestion; x: -width }
        QuestionSlot { id: current; objectName: "questionMode"; question: lesson.questionMode }
    }
    ParallelAnimation {
        id: slide
        NumberAnimation { target: current; property: "x"; from: questionsWrap.width; to: 0; duration: 500; easing.type: Easing.InOutCubic }
        NumberAnimation { target: previous; property: "x"; from: 0; to: -questionsWrap.width; duration: 500; easing.type: Easing.InOutCubic }
        onFinished: if (lesson.questionMode) lesson.questionMode.AnimationInFinished()
    }
    Connections {
        target: lesson
        function onQuestionModeChanged() { slide.restart() }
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
