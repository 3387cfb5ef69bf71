import QtQuick
import Brumdex

Rectangle {
    id: tile

    required property string partName
    required property string value
    required property string caption

    radius: Theme.statsRadius
    color: Theme.accent

    Column {
        anchors.centerIn: parent
        width: tile.width - 24
        spacing: 6

        FittedText {
            objectName: tile.partName
            width: parent.width
            text: tile.value
            color: Theme.card
            font.pixelSize: Theme.statsLargeText
            minimumPixelSize: Theme.statsText
            horizontalAlignment: Text.AlignHCenter
        }

        Paragraph {
            width: parent.width
            text: tile.caption
            color: Theme.card
            font.pixelSize: Theme.statsText
            lineHeight: 1
        }
    }
}
