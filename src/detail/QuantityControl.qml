import QtQuick
import Brumdex

Rectangle {
    id: control

    required property MarkOperations marks

    height: 80
    radius: Theme.radius
    color: Theme.tile

    StageText {
        anchors.centerIn: parent
        visible: !stepper.visible
        text: "No copies yet"
        color: Theme.mutedInk
        strong: false
    }

    Row {
        id: stepper

        objectName: "quanTrains"
        visible: control.marks.totalQuan > 0

        IconButton {
            objectName: "minQuan"
            width: control.height
            height: control.height
            path: Icons.minus
            color: Theme.accent
            onClicked: control.marks.minQuanPress()
        }

        FittedText {
            objectName: "totalQuan"
            width: control.width - 2 * control.height
            height: control.height
            text: control.marks.totalQuan
            font.pixelSize: Theme.titleText
            horizontalAlignment: Text.AlignHCenter
        }

        IconButton {
            objectName: "plusQuan"
            width: control.height
            height: control.height
            path: Icons.plus
            color: Theme.accent
            onClicked: control.marks.plusQuanPress()
        }
    }
}
