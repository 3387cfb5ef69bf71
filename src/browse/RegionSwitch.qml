import QtQuick
import Brumdex

MouseArea {
    id: control

    required property bool northAmerican

    objectName: "bagNumClick"
    height: Theme.tapSize

    component Side: StageText {
        required property bool chosen

        color: chosen ? Theme.ink : Theme.mutedInk
        horizontalAlignment: Text.AlignHCenter
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.tile
    }

    Rectangle {
        objectName: "eitherOr"
        x: control.northAmerican ? 0 : width
        width: control.width / 2
        height: control.height
        radius: Theme.radius
        color: Theme.sky

        Behavior on x {
            NumberAnimation { duration: 150 }
        }
    }

    Row {
        Side {
            width: control.width / 2
            height: control.height
            text: "North America"
            chosen: control.northAmerican
        }

        Side {
            width: control.width / 2
            height: control.height
            text: "Worldwide"
            chosen: !control.northAmerican
        }
    }
}
