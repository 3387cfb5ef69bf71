import QtQuick
import Brumdex

// The header card of one wave.
PooledClip {
    id: clip

    required property waveCard content
    readonly property bool isDark: content.colorIndex < 3
    readonly property color ink: isDark ? Theme.card : Theme.ink

    signal expandClicked

    name: content.name
    // A wave that is not out yet keeps its place.
    opacity: content.total > 0 ? 1 : 0

    Rectangle {
        id: block

        objectName: "backgroundBlock"
        x: Theme.margin
        y: 8
        width: clip.width - 2 * Theme.margin
        height: clip.height - 10
        radius: Theme.radius
        color: Theme.waveColors[clip.content.colorIndex]

        StageText {
            id: title

            objectName: "yearAndWave"
            x: 28
            y: 16
            text: clip.content.yearAndWave
            color: clip.ink
            font.pixelSize: Theme.titleText
        }

        StageText {
            objectName: "quan"
            anchors.right: track.right
            anchors.baseline: title.baseline
            text: clip.content.own + " of " + clip.content.total
            color: clip.ink
            font.pixelSize: Theme.largeText
        }

        Rectangle {
            id: track

            x: title.x
            y: 74
            width: sign.x - x - 8
            height: 12
            radius: 6
            color: Qt.tint(block.color, Qt.alpha(Theme.card, clip.isDark ? 0.22 : 0.5))

            Rectangle {
                width: track.width * clip.content.own / Math.max(1, clip.content.total)
                height: track.height
                radius: track.radius
                color: clip.isDark ? Theme.gold : Theme.ink
            }
        }

        ListTapArea {
            id: sign

            objectName: "expand"
            anchors.right: parent.right
            width: block.height
            height: block.height
            pointer: clip.pointer
            onLifted: clip.expandClicked()

            Rectangle {
                id: plusMinus

                readonly property string text: clip.content.expanded ? "-" : "+"

                objectName: "plusMinus"
                anchors.centerIn: parent
                width: Theme.tapSize
                height: width
                radius: width / 2
                color: Theme.card

                Icon {
                    anchors.centerIn: parent
                    path: plusMinus.text === "+" ? Icons.plus : Icons.minus
                    size: 40
                }
            }
        }
    }
}
