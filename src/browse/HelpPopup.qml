import QtQuick
import Brumdex

// A card of help on a dimmed stage. A tap anywhere on it closes it.
Cover {
    id: popup

    required property string title
    required property string text

    Rectangle {
        anchors.fill: parent
        color: Theme.dim
    }

    Rectangle {
        anchors.centerIn: parent
        width: 640
        height: column.height + 72
        radius: 1.5 * Theme.radius
        color: Theme.card

        Column {
            id: column

            anchors.centerIn: parent
            width: parent.width - 80
            spacing: 24

            StageText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: popup.title
                font.pixelSize: Theme.titleText
            }

            Paragraph {
                width: column.width
                text: popup.text
                font.pixelSize: Theme.largeText
            }

            StageText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Tap to close"
                color: Theme.accent
            }
        }
    }
}
