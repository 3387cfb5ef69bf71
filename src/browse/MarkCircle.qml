import QtQuick
import Brumdex

// A tick for owned, a heart for wanted, an empty ring for neither.
Rectangle {
    id: circle

    required property figureRow figure
    readonly property bool marked: figure.marksOwned || figure.marksWanted

    objectName: "circleIcon"
    width: 56
    height: width
    radius: width / 2
    color: figure.marksOwned ? Theme.ownColor : figure.marksWanted ? Theme.wantColor : Theme.regColor

    Rectangle {
        anchors.fill: parent
        anchors.margins: 4
        visible: !circle.marked
        radius: width / 2
        color: Theme.card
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
