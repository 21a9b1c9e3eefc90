import QtQuick
import hub
import ui

// One row of the leaderboard: rank, the default avatar, the name (plain text: it is the
// learner's own), and the streak, crowns and XP with their icons.
Item {
    id: row
    required property LeaderController modelData
    objectName: "leader"
    width: 960
    height: 150

    Text {
        objectName: "rank"
        x: 10
        width: 110
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 24
        font.pixelSize: 40
        font.bold: true
        color: Theme.leaderRank
        textFormat: Text.PlainText
        text: row.modelData.rank
    }
    ThemedImage {
        objectName: "avatar"
        name: "default_avatar"
        x: 140
        width: 100
        height: 100
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        objectName: "leaderName"
        x: 260
        y: 22
        width: 680
        elide: Text.ElideRight
        font.pixelSize: 42
        font.bold: true
        color: Theme.ink
        // The learner's own text: never read as markup.
        textFormat: Text.PlainText
        text: row.modelData.leaderName
    }
    Row {
        x: 260
        y: 86
        spacing: 14
        ThemedImage { objectName: "streakIcon"; name: "leader_streak"; width: 44; height: 44 }
        Text {
            objectName: "streakTxt"
            width: 110
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 34
            color: Theme.leaderStat
            text: row.modelData.streakTxt
        }
        ThemedImage { objectName: "crownsIcon"; name: "leader_crowns"; width: 44; height: 44 }
        Text {
            objectName: "crownsTxt"
            width: 110
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 34
            color: Theme.leaderStat
            text: row.modelData.crownsTxt
        }
        ThemedImage { objectName: "xp"; name: "leader_xp"; width: 44; height: 44 }
        Text {
            objectName: "xpTxt"
            width: 160
            anchors.verticalCenter: parent.verticalCenter
            font.pixelSize: 34
            color: Theme.leaderStat
            text: row.modelData.xpTxt
        }
    }
    Rectangle {
        objectName: "delimeter"
        x: 20
        width: parent.width - 40
        height: 2
        anchors.bottom: parent.bottom
        color: Theme.leaderLine
    }
}
