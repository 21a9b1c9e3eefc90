import QtQuick
import ui

// The pulse of a speaker icon's two waves while the sound player plays for `asker`: both fade
// out together over 0.15 s (InSine), then `wave2` and then `wave3` fade in over 0.3 s each
// (InQuint), then a 0.1 s pause, as many passes as the player asks. A play for another button
// or a stop ends it with both waves shown. A hidden screen's button (a question built ahead, a
// closed card: invisible, or kept in the scene transparent and taking no input) does not pulse.
Item {
    id: pulse
    property string asker
    property Item wave2
    property Item wave3
    readonly property bool running: sequence.running

    function end() {
        sequence.stop()
        if (wave2)
            wave2.opacity = 1
        if (wave3)
            wave3.opacity = 1
    }

    Connections {
        target: VolumeIcons
        function onPulse(who, count) {
            pulse.end()
            if (who === "" || who !== pulse.asker || !pulse.visible || !pulse.enabled)
                return
            sequence.loops = count
            sequence.start()
        }
        function onStopped() { pulse.end() }
    }
    SequentialAnimation {
        id: sequence
        ParallelAnimation {
            NumberAnimation { target: pulse.wave2; property: "opacity"; to: 0; duration: 150; easing.type: Easing.InSine }
            NumberAnimation { target: pulse.wave3; property: "opacity"; to: 0; duration: 150; easing.type: Easing.InSine }
        }
        NumberAnimation { target: pulse.wave2; property: "opacity"; to: 1; duration: 300; easing.type: Easing.InQuint }
        NumberAnimation { target: pulse.wave3; property: "opacity"; to: 1; duration: 300; easing.type: Easing.InQuint }
        PauseAnimation { duration: 100 }
    }
}
