import QtQuick

// The place of one header slider: it rests at `restY` and drops to `openY`; it runs the moves
// the header asks for and reports the end of a move back with `arrived`.
Item {
    id: slot
    property real restY
    property real openY
    property int dropEasing: Easing.OutBack
    signal arrived()
    y: restY
    width: parent ? parent.width : 1080

    function drop() {
        back.stop()
        dropMove.restart()
    }
    function sendBack(ms) {
        dropMove.stop()
        back.duration = ms
        back.restart()
    }

    NumberAnimation {
        id: dropMove
        target: slot; property: "y"; to: slot.openY; duration: 500; easing.type: slot.dropEasing
    }
    NumberAnimation {
        id: back
        target: slot; property: "y"; to: slot.restY; easing.type: Easing.InOutSine
        onFinished: slot.arrived()
    }
}
