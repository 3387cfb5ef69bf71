import QtQuick
import Brumdex

// Shows from the second copy on.
Rectangle {
    id: badge

    required property int quantity

    objectName: "trainQuan"
    visible: quantity > 1
    width: label.width + 18
    height: 32
    radius: height / 2
    color: Theme.gold

    Row {
        id: label

        anchors.centerIn: parent

        StageText {
            text: "×"
            font.pixelSize: Theme.smallText
        }

        StageText {
            objectName: "quanNum"
            text: badge.quantity
            font.pixelSize: Theme.smallText
        }
    }
}
