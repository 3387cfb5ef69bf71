import QtQuick
import Brumdex

// Covers charts that have nothing to show, and says why.
Rectangle {
    id: notice

    required property string title
    required property string text

    radius: Theme.statsRadius
    color: Theme.card

    Column {
        anchors.centerIn: parent
        width: notice.width - 160
        spacing: 20

        StageText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: notice.title
            font.pixelSize: Theme.statsLargeText
        }

        Paragraph {
            width: parent.width
            text: notice.text
            font.pixelSize: Theme.statsTitleText
        }
    }
}
