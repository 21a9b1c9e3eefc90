import QtQuick
import ui

// Stand-in for a rewarded video: a sponsor card with a countdown. Put one over the whole window and
// set `ads` to the SponsorCardAds object (the QML singleton SponsorAds). It reports completed when
// the countdown runs out and not completed when closed early.
Item {
    id: card
    property var ads: null
    property int secondsLeft: 0
    property string sponsorText: "Sponsored break"
    visible: false
    z: 1000

    function open(seconds) {
        secondsLeft = seconds
        visible = true
        countdown.restart()
    }
    function close(completed) {
        countdown.stop()
        visible = false
        if (ads)
            ads.Finish(completed)
    }

    Connections {
        target: card.ads
        function onShowCard(seconds) { card.open(seconds) }
    }

    Timer {
        id: countdown
        interval: 1000
        repeat: true
        onTriggered: {
            card.secondsLeft -= 1
            if (card.secondsLeft <= 0)
                card.close(true)
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.sponsorCover
        MouseArea { anchors.fill: parent } // swallows taps behind the card
    }

    Rectangle {
        id: box
        objectName: "box"
        anchors.centerIn: parent
        width: Math.min(parent.width * 0.85, 420)
        height: width * 0.75
        radius: 16
        color: Theme.sponsorCard

        Text {
            anchors.centerIn: parent
            width: parent.width * 0.8
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: 22
            color: Theme.sponsorText
            text: card.sponsorText
        }
        Text {
            objectName: "countdownText"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            font.pixelSize: 18
            color: Theme.sponsorCountdown
            text: card.secondsLeft
        }
        Text {
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            font.pixelSize: 22
            color: Theme.sponsorClose
            text: "\u2715"
            MouseArea {
                anchors.fill: parent
                anchors.margins: -12
                onClicked: card.close(false)
            }
        }
    }
}
