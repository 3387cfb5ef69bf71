import QtQuick
import Brumdex

// One switch: a tap anywhere on it flips it.
MouseArea {
    id: control

    required property bool northAmerican

    objectName: "bagNumClick"
    height: Theme.tapSize

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: control.containsPress ? Theme.sky : Theme.tile
    }

    StageText {
        x: 20
        height: control.height
        text: "North America"
        strong: control.northAmerican
        color: strong ? Theme.ink : Theme.mutedInk
    }

    Rectangle {
        id: eitherOr

        readonly property int frame: control.northAmerican ? 1 : 2

        objectName: "eitherOr"
        anchors.centerIn: parent
        width: 88
        height: 44
        radius: height / 2
        color: Theme.accent

        Rectangle {
            x: eitherOr.frame === 1 ? y : eitherOr.width - width - y
            y: 5
            width: eitherOr.height - 2 * y
            height: width
            radius: width / 2
            color: Theme.card

            Behavior on x {
                NumberAnimation { duration: 150 }
            }
        }
    }

    StageText {
        x: control.width - width - 20
        height: control.height
        text: "Worldwide"
        strong: !control.northAmerican
        color: strong ? Theme.ink : Theme.mutedInk
    }
}
