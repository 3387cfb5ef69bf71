import QtQuick
import Brumdex

// A line of the filter panel, ticked while what it stands for is showing.
MouseArea {
    id: entry

    required property string text
    required property string tickedEntry
    readonly property bool ticked: objectName === tickedEntry

    height: Theme.tapSize

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: entry.ticked ? Theme.accent : entry.containsPress ? Theme.sky : Theme.tile
    }

    StageText {
        x: 20
        height: entry.height
        text: entry.text
        color: entry.ticked ? Theme.card : Theme.ink
    }

    Icon {
        x: entry.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        visible: entry.ticked
        path: Icons.check
        color: Theme.card
    }
}
