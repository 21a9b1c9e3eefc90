import QtQuick
import hub
import ui
import Words.Platform

// One card of the exercise list (the list's card template): its icon on the hat, title,
// estimated time, stars once finished, and the start button.
Item {
    id: card
    required property ExerciseController modelData
    readonly property ExerciseController exercise: modelData
    objectName: "exercise" + exercise.exerciseId
    width: 960
    height: 280

    ThemedImage {
        id: bg
        objectName: "bg"
        anchors.fill: parent
        name: card.exercise.bgImage
    }
    ThemedImage {
        id: subBg
        objectName: "subBg"
        x: 30; y: 40
        width: 200; height: 200
        name: card.exercise.subBgImage
        ThemedImage {
            id: icon
            objectName: "icon"
            width: 110; height: 110
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 12
            name: card.exercise.iconImage
        }
    }
    Text {
        id: lessonTitle
        objectName: "exerciseTitle"
        x: 260; y: 50
        width: card.exercise.isFinished ? 440 : 660
        // left also for right-to-left texts: the stars take the right
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 30
        font.pixelSize: 42
        font.bold: true
        color: Theme.exerciseTitle
        text: card.exercise.titleKey ? (Localization.language, Localization.text(card.exercise.titleKey)) : ""
    }
    Rectangle {
        id: line
        objectName: "line"
        x: 260; y: 125
        width: 660; height: 3
        color: Theme.exerciseLine
    }
    Text {
        id: time
        objectName: "averageTime"
        x: 260; y: 160
        font.pixelSize: 36
        color: Theme.exerciseTime
        text: (Localization.language, Localization.text("EXERCISE_TIME", { time: card.exercise.minutes }))
    }
    Row {
        x: 710; y: 40
        spacing: 8
        visible: card.exercise.isFinished
        Repeater {
            model: 3
            delegate: ThemedImage {
                required property int index
                objectName: "star" + (index + 1)
                width: 64; height: 64
                name: index < card.exercise.stars ? "star_full" : "star"
            }
        }
    }
    ThemedImage {
        id: btn
        objectName: "btn"
        x: 640; y: 150
        width: 290; height: 100
        name: "btn_exercise"
        Text {
            id: btnTitle
            objectName: "startButton"
            anchors.centerIn: parent
            width: parent.width - 30
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 26
            font.pixelSize: 38
            font.bold: true
            color: Theme.exerciseButtonTitle
            text: (Localization.language, Localization.text(card.exercise.startKey ? card.exercise.startKey : "HOME_START"))
        }
        MouseArea {
            objectName: "startExercise"
            anchors.fill: parent
            onClicked: card.exercise.StartExercise()
        }
    }
}
