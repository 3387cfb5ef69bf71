import QtQuick
import Brumdex

Rectangle {
    id: tile

    required property string partName
    required property string text
    required property string iconPath
    required property color iconColor
    property bool iconFilled: false

    radius: Theme.radius
    color: Theme.card

    Column {
        anchors.centerIn: parent

        // Gives way to the banner and the notice.
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: tile.height >= 84
            path: tile.iconPath
            size: Math.min(56, tile.height - 46)
            color: tile.iconColor
            filled: tile.iconFilled
        }

        FittedText {
            objectName: tile.partName
            width: tile.width - 12
            text: tile.text
            font.pixelSize: Theme.captionText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
