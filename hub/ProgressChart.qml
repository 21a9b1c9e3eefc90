import QtQuick
import hub
import QtQuick.Shapes
import ui
import Words.Platform

// A bar chart: a base line and one level line per axis label, the labels at the left, and one
// bar per entry of `bars` (ChartUnitController: fill, repeatsTxt, unitName, labelY), each filled
// to its share of `plotHeight` with its value above and its day or month below.
Item {
    id: chart
    // The axis labels from the lowest level line up; the lines share the height evenly.
    property var levels: []
    property var bars: []
    property real plotHeight: 530
    property real axisWidth: 110
    width: 920
    height: plotHeight + 130

    readonly property real baseY: plotHeight + 70

    // One dashed line for each level above the base.
    function levelLines() {
        let lines = []
        for (let k = 1; k <= levels.length; ++k) {
            const y = baseY - k * plotHeight / levels.length
            lines.push([Qt.point(axisWidth, y), Qt.point(width, y)])
        }
        return lines
    }

    Item {
        id: chartLevels
        objectName: "chartLevels"
        Repeater {
            model: chart.levels
            delegate: Text {
                id: levelText
                required property string modelData
                required property int index
                objectName: "chartLevel" + (index + 1)
                width: chart.axisWidth - 20
                horizontalAlignment: Text.AlignRight
                y: chart.baseY - (index + 1) * chart.plotHeight / chart.levels.length - height / 2
                font.pixelSize: 32
                color: Theme.chartText
                text: levelText.modelData
            }
        }
    }

    Shape {
        id: grid
        objectName: "chartGrid"
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.gridBase
            strokeWidth: 4
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            startX: chart.axisWidth; startY: chart.baseY - chart.plotHeight
            PathLine { x: chart.axisWidth; y: chart.baseY }
            PathLine { x: chart.width; y: chart.baseY }
        }
        ShapePath {
            strokeColor: Theme.gridLine
            strokeWidth: 2
            fillColor: "transparent"
            strokeStyle: ShapePath.DashLine
            dashPattern: [6, 6]
            PathMultiline { paths: chart.levelLines() }
        }
    }

    Row {
        id: chartBaseLevel
        objectName: "chartBaseLevel"
        x: chart.axisWidth
        width: chart.width - chart.axisWidth
        height: chart.height
        Repeater {
            model: chart.bars
            delegate: Item {
                id: unit
                required property ChartUnitController modelData
                required property int index
                objectName: "chartUnit" + (index + 1)
                width: chartBaseLevel.width / Math.max(1, chart.bars.length)
                height: chart.height

                Item {
                    id: line
                    objectName: "line"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(64, unit.width * 0.6)
                    height: unit.modelData.fill * chart.plotHeight
                    y: chart.baseY - height
                    clip: true
                    // The bar's rounded top is always in view; the base line cuts it.
                    ThemedImage {
                        anchors.top: parent.top
                        width: parent.width
                        height: chart.plotHeight
                        name: "level_line_max"
                    }
                }
                Text {
                    objectName: "repeatsTxt"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: chart.baseY - unit.modelData.labelY - height
                    font.pixelSize: 28
                    color: Theme.chartText
                    text: unit.modelData.repeatsTxt
                }
                Text {
                    objectName: "unitName"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: chart.baseY + 16
                    font.pixelSize: 30
                    color: Theme.dayName
                    text: (Localization.language, Localization.text(unit.modelData.unitName))
                }
            }
        }
    }
}
