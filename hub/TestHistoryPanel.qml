import QtQuick
import hub
import ui
import Words.Platform

// The progress test's history: the current score with its award, the five awards, the best
// score per day or month, and the button that starts a new test. It opens over the progress
// panel; its close button uncovers it again.
ScreenPanel {
    id: history
    objectName: "premiumTestHistory"
    anchors.fill: parent
    property PremiumTestController premiumTest
    readonly property alias premiumTestHistory: ctl
    controller: PremiumTestHistoryController { id: ctl; objectName: "premiumTestHistoryCtl" }

    Connections {
        target: ctl
        function onScrollToTop() { premiumTestHistoryScroll.contentY = 0 }
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Flickable {
        id: premiumTestHistoryScroll
        objectName: "premiumTestHistoryScroll"
        anchors.fill: parent
        contentHeight: content.height + 80
        clip: true

        Item {
            id: content
            width: parent.width
            height: 2940

            ThemedImage {
                id: noThankBtn
                objectName: "noThankBtn"
                x: 950; y: 80; width: 80; height: 80
                name: "icon_close_popup"
                MouseArea { anchors.fill: parent; anchors.margins: -20; onClicked: ctl.Close() }
            }
            ThemedImage {
                objectName: "premiumLabel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 170; width: 820; height: 180
                name: "premium_label"
                Text {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -14
                    width: parent.width - 200
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font.pixelSize: 50
                    font.bold: true
                    color: Theme.buttonText
                    text: (Localization.language, Localization.text("PTEST_TITLE"))
                }
            }
            Text {
                objectName: "description"
                x: 100; y: 380
                width: parent.width - 200
                // two lines above the award; a longer text shrinks to them
                height: 112
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 26
                font.pixelSize: 38
                color: Theme.sectionDesc
                text: (Localization.language, Localization.text("PTEST_DESC"))
            }
            // The award of the current score; none before the first test.
            Repeater {
                model: 5
                delegate: ThemedImage {
                    required property int index
                    objectName: "bigTrophy" + (index + 1)
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 500; width: 420; height: 420
                    visible: ctl.award === index + 1
                    imageName: "Images/u_award" + (index + 1)
                }
            }
            ThemedImage {
                objectName: "bigTrophy0"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 500; width: 420; height: 420
                visible: ctl.award === 0
                imageName: "Images/u_award1_bw"
            }
            ThemedImage {
                objectName: "testPoints"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 950; width: 360; height: 150
                name: "test_points"
                Text {
                    id: points
                    objectName: "points"
                    anchors.centerIn: parent
                    font.pixelSize: 80
                    font.bold: true
                    color: Theme.accent
                    text: ctl.points
                }
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1110
                font.pixelSize: 36
                color: Theme.ink
                text: (Localization.language, Localization.text("PTEST_CURRENT"))
            }
            ImageButton {
                id: startTestBtn
                objectName: "startTestBtn"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1190; width: 700; height: 160
                name: "btn_test"
                text: (Localization.language, Localization.text("PTEST_START"))
                onClicked: history.premiumTest.StartPremiumTest()
            }
            Text {
                x: 60; y: 1400
                font.pixelSize: 44
                font.bold: true
                color: Theme.accent
                text: (Localization.language, Localization.text("PTEST_AWARDS"))
            }
            ProgressAwards {
                objectName: "awards"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1470
                award: ctl.award
            }
            ProgressSection {
                objectName: "testChart"
                reservedRight: chartTabs.width + 40
                x: 40; y: 1890
                width: parent.width - 80
                height: 1000
                titleKey: "PTEST_CHART_TITLE"
                descriptionKey: "PTEST_CHART_DESC"
                Row {
                    id: chartTabs
                    anchors.right: parent.right; anchors.rightMargin: 50
                    y: 50
                    spacing: 50
                    TextButton {
                        objectName: "dailyBtn"
                        font.pixelSize: 36
                        font.weight: ctl.chart.type === "daily" ? Font.Medium : Font.Light
                        font.underline: ctl.chart.type === "daily"
                        color: Theme.link
                        text: (Localization.language, Localization.text("PROGRESS_DAILY"))
                        onClicked: ctl.chart.SwitchChart("daily")
                    }
                    TextButton {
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
                    objectName: "testChartView"
                    x: 20; y: 170
                    width: parent.width - 60
                    plotHeight: 670
                    levels: ["1", "2", "3", "4", "5"]
                    bars: ctl.chart.bars
                }
            }
        }
    }
}
