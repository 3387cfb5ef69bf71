import QtQuick
import Brumdex

// Off, on, or pressed. Only the finger is its own; whether it is on comes from the figure's marks.
MouseArea {
    id: button

    required property string text
    required property string iconPath
    required property color color
    property bool on: false
    property bool iconFills: false
    readonly property int frame: containsPress ? 3 : on ? 2 : 1

    height: 80

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: [Theme.card, button.color, Qt.darker(button.color, 1.3)][button.frame - 1]
        border.width: button.frame === 1 ? 3 : 0
        border.color: button.color
    }

    Row {
        anchors.centerIn: parent
        spacing: 12

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            path: button.iconPath
            size: 36
            color: button.frame === 1 ? button.color : Theme.card
            filled: button.iconFills && button.on
        }

        StageText {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            color: button.frame === 1 ? Theme.ink : Theme.card
            font.pixelSize: Theme.largeText
        }
    }
}
