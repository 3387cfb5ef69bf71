import QtQuick
import Brumdex

MouseArea {
    id: button

    required property string path
    property real diameter: Theme.tapSize
    property color color: Theme.bckgrnd2
    property color iconColor: Theme.card

    width: Theme.tapSize
    height: Theme.tapSize

    Rectangle {
        anchors.centerIn: parent
        width: button.diameter
        height: button.diameter
        radius: button.diameter / 2
        color: button.containsPress ? Qt.tint(button.color, Qt.alpha(Theme.regColor, 0.4)) : button.color
    }

    Icon {
        anchors.centerIn: parent
        path: button.path
        size: button.diameter * 0.58
        color: button.iconColor
    }
}
