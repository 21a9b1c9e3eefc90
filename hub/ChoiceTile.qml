import QtQuick
import hub
import ui

// A radio tile of a picker: its "On" look while chosen, its "Off" look otherwise, the value it
// stands for in the middle. A tap picks it.
Item {
    id: tile
    property alias pickerName: ctl.pickerName
    property alias amount: ctl.amount
    property alias choice: ctl
    width: 200
    height: 130

    ChoiceController { id: ctl }

    Connections {
        target: ctl
        function onChosenChanged() {
            if (ctl.chosen) {
                unmark.stop()
                mark.restart()
            } else {
                mark.stop()
                unmark.restart()
            }
        }
    }
    Component.onCompleted: {
        onBtn.visible = ctl.chosen
        offBtn.visible = !ctl.chosen
    }

    ThemedImage {
        id: offBtn
        objectName: "Off"
        anchors.fill: parent
        name: "picker_off"
    }
    ThemedImage {
        id: onBtn
        objectName: "On"
        anchors.fill: parent
        name: "picker_on"
    }
    Text {
        objectName: "amountTxt"
        anchors.centerIn: parent
        font.pixelSize: 48
        font.bold: true
        color: ctl.chosen ? Theme.buttonText : Theme.levelNumber
        text: ctl.amount
    }
    MouseArea {
        anchors.fill: parent
        onClicked: ctl.SelectChoice()
    }

    // The chosen tile: "On" to 0.1 at once, shown, then to 1 over 0.25 s.
    SequentialAnimation {
        id: mark
        PropertyAction { target: offBtn; property: "visible"; value: true }
        NumberAnimation { target: onBtn; property: "opacity"; to: 0.1; duration: 10 }
        PropertyAction { target: onBtn; property: "visible"; value: true }
        NumberAnimation { target: onBtn; property: "opacity"; to: 1; duration: 250; easing.type: Easing.InQuart }
    }
    // The others: "Off" shown, "On" fades out and is hidden.
    SequentialAnimation {
        id: unmark
        PropertyAction { target: offBtn; property: "visible"; value: true }
        NumberAnimation { target: onBtn; property: "opacity"; to: 0; duration: 50; easing.type: Easing.InQuart }
        PropertyAction { target: onBtn; property: "visible"; value: false }
    }
}
