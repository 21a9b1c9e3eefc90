import QtQuick
import hub
import ui
import Words.Platform

// The five awards of the progress test on their background, `award` (1 to 5) in colour and the
// others grey, each with its caption.
ThemedImage {
    id: awards
    property int award: 0
    width: 980; height: 380
    name: "awards"

    Row {
        anchors.centerIn: parent
        spacing: 14
        Repeater {
            model: 5
            delegate: Column {
                id: trophy
                required property int index
                objectName: "trophy" + (index + 1)
                readonly property bool earned: awards.award === index + 1
                width: 176
                spacing: 10
                ThemedImage {
                    objectName: "trophyImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 150; height: 150
                    imageName: "Images/u_award" + (trophy.index + 1) + (trophy.earned ? "" : "_bw")
                }
                Text {
                    objectName: "trophyCaption"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    // A long name shrinks to its column rather than run into the next one.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 18
                    font.pixelSize: 28
                    font.bold: trophy.earned
                    color: trophy.earned ? Theme.accent : Theme.sectionDesc
                    text: (Localization.language, Localization.text("PTEST_AWARD_" + (trophy.index + 1)))
                }
                Text {
                    objectName: "trophyBand"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 26
                    color: Theme.chartText
                    text: trophy.index === 0 ? "0 – 1" : trophy.index + " – " + (trophy.index + 1)
                }
            }
        }
    }
}
