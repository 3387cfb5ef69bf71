import QtQuick
import Brumdex

// What the two pack rows share: a card with the pack's year in its header.
PooledClip {
    id: clip

    required property packRow content
    required property Pictures pictures
    readonly property real cardX: card.x
    readonly property real cardWidth: card.width
    readonly property int membersY: 38

    signal memberClicked(int index)

    name: content.name
    x: -70

    Rectangle {
        id: card

        x: Theme.margin - clip.x
        y: 4
        width: Theme.stageWidth - 2 * Theme.margin
        height: clip.height - 6
        radius: Theme.radius
        color: Theme.card

        Rectangle {
            objectName: "redBar"
            x: 18
            y: 8
            width: 4
            height: 20
            radius: 2
            color: Theme.wantColor
        }

        StageText {
            objectName: "yearAndWave"
            x: 32
            height: 35
            text: clip.content.yearAndWave
            font.pixelSize: Theme.captionText
        }
    }
}
