import QtQuick
import hub
import ui
import Words.Platform

// The progress panel of the "Game" scene: the learning-speed meter with the points and words,
// the repeats chart by day or month, the seven-day goal row with the streak, and the button
// that opens the progress test's history. Its tab bar leads to the other panels.
ScreenPanel {
    id: panel
    objectName: "progressScene"
    anchors.fill: parent
    property ScreenController homeScene
    property ScreenController exercisesScene
    property ScreenController dictionariesScene
    property ScreenController shopScene
    property ScreenController premiumTestHistory
    readonly property alias progress: ctl
    controller: ProgressController {
        id: ctl
        objectName: "progressCtl"
        homeScene: panel.homeScene
        exercisesScene: panel.exercisesScene
        dictionariesScene: panel.dictionariesScene
        shopScene: panel.shopScene
        premiumTestHistory: panel.premiumTestHistory
    }

    Connections {
        target: ctl
        function onScrollToTop() { scrollRect.contentY = 0 }
    }
    Connections {
        target: ctl.meter
        function onNeedleTurn(angle) {
            needleTo.to = -angle
            needleTurn.restart()
        }
    }
    // The needle: to +140 degrees at once, then to the speed with a bounce, the long way round.
    SequentialAnimation {
        id: needleTurn
        NumberAnimation { target: needleRotation; property: "angle"; to: -140; duration: 10 }
        NumberAnimation {
            id: needleTo
            target: needleRotation; property: "angle"; duration: 800; easing.type: Easing.OutBounce
        }
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Flickable {
        id: scrollRect
        objectName: "scrollRect"
        y: 230
        width: parent.width
        height: parent.height - y - footer.height
        contentHeight: sections.height + 80
        clip: true

        Column {
            id: sections
            x: 40
            y: 20
            width: parent.width - 80
            spacing: 40

            // The meter.
            ProgressSection {
                id: meterSection
                objectName: "meterSection"
                height: 1030
                titleKey: "PROGRESS_SPEED_TITLE"
                descriptionKey: "PROGRESS_SPEED_DESC"

                Item {
                    id: meter
                    objectName: "meter"
                    x: (parent.width - width) / 2
                    y: 170
                    width: 620; height: 560
                    ThemedImage {
                        objectName: "word_meter"
                        anchors.fill: parent
                        name: "word_meter"
                    }
                    Repeater {
                        // The scale's four figures, 0 .. 600 answers a day over 280 degrees.
                        model: [0, 200, 400, 600]
                        delegate: Text {
                            id: meterAmount
                            required property int modelData
                            readonly property real angle: (-140 + modelData * 280 / 600) * Math.PI / 180
                            objectName: "meterAmount" + modelData
                            x: 310 + 222 * Math.sin(angle) - width / 2
                            y: 310 - 222 * Math.cos(angle) - height / 2
                            font.pixelSize: 30
                            font.bold: true
                            color: Theme.meterAmount
                            text: meterAmount.modelData
                        }
                    }
                    ThemedImage {
                        objectName: "arrow_back"
                        x: 310 - 60; y: 310 - 60; width: 120; height: 120
                        name: "arrow_back"
                    }
                    ThemedImage {
                        id: meterArrow
                        objectName: "meterArrow"
                        // The arrow turns about its pivot, 30 px above its foot, on the meter's centre.
                        x: 310 - 30; y: 310 - 210; width: 60; height: 240
                        transform: Rotation { id: needleRotation; origin.x: 30; origin.y: 210; angle: -140 }
                        name: "arrow"
                    }
                    ThemedImage {
                        objectName: "arrow_front"
                        x: 310 - 34; y: 310 - 34; width: 68; height: 68
                        name: "arrow_front"
                    }
                    Text {
                        objectName: "meterSlow"
                        x: 40; y: 500
                        font.pixelSize: 30
                        color: Theme.meterLabel
                        text: (Localization.language, Localization.text("PROGRESS_SLOW"))
                    }
                    Text {
                        objectName: "meterFast"
                        anchors.right: parent.right; anchors.rightMargin: 40
                        y: 500
                        font.pixelSize: 30
                        color: Theme.meterLabel
                        text: (Localization.language, Localization.text("PROGRESS_FAST"))
                    }
                }
                Text {
                    id: studySpeed
                    objectName: "studySpeed"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 700
                    font.pixelSize: 56
                    font.bold: true
                    color: Theme.ink
                    text: (Localization.language, Localization.text("PROGRESS_SPEED", { words: ctl.meter.studySpeed }))
                }
                Text {
                    objectName: "perDay"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 775
                    font.pixelSize: 32
                    color: Theme.chartText
                    text: (Localization.language, Localization.text("PROGRESS_PER_DAY"))
                }
                Row {
                    objectName: "results"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 840
                    spacing: 30
                    Repeater {
                        model: [
                            { name: "xpAmount", title: "PROGRESS_XP" },
                            { name: "totalWordsAmount", title: "PROGRESS_TOTAL_WORDS" },
                            { name: "masteredWordsAmount", title: "PROGRESS_MASTERED_WORDS" }
                        ]
                        delegate: ThemedImage {
                            id: result
                            required property var modelData
                            width: 290; height: 150
                            name: "icon_result"
                            Text {
                                objectName: result.modelData.name
                                x: 30; y: 18
                                width: 240
                                elide: Text.ElideRight
                                font.pixelSize: 50
                                font.bold: true
                                color: Theme.resultNumber
                                text: ctl.meter[result.modelData.name]
                            }
                            Text {
                                objectName: "resultTitle"
                                x: 30; y: 90
                                width: 240
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 18
                                font.pixelSize: 28
                                color: Theme.ink
                                text: (Localization.language, Localization.text(result.modelData.title))
                            }
                        }
                    }
                }
            }

            // The repeats chart.
            ProgressSection {
                objectName: "chartSection"
                reservedRight: chartTabs.width + 40
                height: 910
                titleKey: "PROGRESS_CHART_TITLE"
                descriptionKey: "PROGRESS_CHART_DESC"

                Row {
                    id: chartTabs
                    anchors.right: parent.right; anchors.rightMargin: 50
                    y: 50
                    spacing: 50
                    TextButton {
                        id: dailyBtn
                        objectName: "dailyBtn"
                        font.pixelSize: 36
                        font.weight: ctl.chart.type === "daily" ? Font.Medium : Font.Light
                        font.underline: ctl.chart.type === "daily"
                        color: Theme.link
                        text: (Localization.language, Localization.text("PROGRESS_DAILY"))
                        onClicked: ctl.chart.SwitchChart("daily")
                    }
                    TextButton {
                        id: monthlyBtn
                        objectName: "monthlyBtn"
                        font.pixelSize: 36
                        font.weight: ctl.chart.type === "monthly" ? Font.Medium : Font.Light
                        font.underline: ctl.chart.type === "monthly"
                        color: Theme.link
                        text: (Localization.language, Localization.text("PROGRESS_MONTHLY"))
                        onClicked: ctl.chart.SwitchChart("monthly")
                    }
                }
                ProgressChart {
                    objectName: "repeatsChart"
                    x: 20; y: 170
                    width: parent.width - 60
                    plotHeight: 530
                    levels: ctl.chart.levels
                    bars: ctl.chart.bars
                }
            }

            // The goal row.
            ProgressSection {
                objectName: "goalSection"
                height: 480
                titleKey: "PROGRESS_GOAL_TITLE"
                descriptionKey: "PROGRESS_GOAL_DESC"

                Row {
                    id: dailyGoalList
                    objectName: "dailyGoalList"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 170
                    spacing: 18
                    Repeater {
                        model: ctl.dailyGoal.dailyGoalList
                        delegate: Column {
                            id: goal
                            required property DailyGoalController modelData
                            required property int index
                            objectName: "dailyGoal" + (index + 1)
                            spacing: 12
                            ThemedImage {
                                objectName: "goalIcon"
                                width: 112; height: 112
                                name: goal.modelData.isGoalDone ? "icon_daily_goal_reached" : "icon_daily_goal"
                            }
                            Text {
                                objectName: "dayName"
                                anchors.horizontalCenter: parent.horizontalCenter
                                font.pixelSize: 30
                                color: Theme.dayName
                                text: (Localization.language, Localization.text(goal.modelData.dayName))
                            }
                        }
                    }
                }
                Text {
                    id: streak
                    objectName: "streak"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 370
                    visible: ctl.dailyGoal.streakShown
                    font.pixelSize: 38
                    font.bold: true
                    color: Theme.streakText
                    text: (Localization.language, Localization.text("PROGRESS_STREAK", { amount: ctl.dailyGoal.streakAmount }))
                }
            }

            ImageButton {
                id: progressBtn
                objectName: "progressBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 760; height: 160
                name: "btn_test"
                text: (Localization.language, Localization.text("PROGRESS_TEST_BUTTON"))
                onClicked: ctl.ShowTestHistory()
            }
        }
    }

    Footer {
        id: footer
        tabName: "Progress"
        onHomeClicked: ctl.OpenTab("Home")
        onExercisesClicked: ctl.OpenTab("Exercises")
        onDictionariesClicked: ctl.OpenTab("Dictionaries")
        onProgressClicked: ctl.OpenTab("Progress")
        onShopClicked: ctl.OpenTab("Shop")
    }
}
