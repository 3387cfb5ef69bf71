import QtQuick
import Brumdex

// A tick for owned, a heart for wanted, an empty ring for neither.
Item {
    id: circle

    required property figureRow figure
    readonly property bool marked: figure.marksOwned || figure.marksWanted
    readonly property color color: figure.marksOwned ? Theme.ownColor
                                 : figure.marksWanted ? Theme.wantColor : Theme.regColor

    objectName: "circleIcon"
    width: 56
    height: width

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: circle.marked ? circle.color : Theme.card
        border.width: 4
        border.color: circle.color
    }

    Icon {
        anchors.centerIn: parent
        visible: circle.marked
        path: circle.figure.marksWanted ? Icons.heart : Icons.check
        filled: circle.figure.marksWanted
        size: 0.66 * circle.width
        color: Theme.card
    }
}
