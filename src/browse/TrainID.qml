import QtQuick
import Brumdex

// The row of one figure.
PooledClip {
    id: clip

    required property figureRow content
    required property Pictures pictures

    signal clicked

    name: content.name

    Rectangle {
        id: card

        x: Theme.margin
        y: 6
        width: clip.width - 2 * Theme.margin
        height: clip.height - 8
        radius: Theme.radius
        color: Theme.card

        BagTag {
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            number: clip.content.bagNumber
        }

        FigurePicture {
            id: thumbnail

            x: 86
            anchors.verticalCenter: parent.verticalCenter
            pictures: clip.pictures
            image: clip.content.image
            zoom: 0.36
        }

        QuantityBadge {
            anchors.right: thumbnail.right
            anchors.rightMargin: -6
            y: 2
            quantity: clip.content.quanity
        }

        Item {
            id: facts

            x: 268
            width: circle.x - x - 8

            FittedText {
                objectName: "tName"
                y: 6
                width: facts.width
                height: 36
                text: clip.content.tName
                font.pixelSize: Theme.largeText
            }

            FittedText {
                objectName: "seriesName"
                y: 42
                width: facts.width
                text: clip.content.seriesName
                color: Theme.mutedInk
                font.pixelSize: Theme.captionText
                strong: false
            }

            RarityBadge {
                y: 75
                halfStars: clip.content.halfStars
            }

            Rectangle {
                objectName: "redBar"
                x: 136
                y: 76
                width: 4
                height: 22
                radius: 2
                visible: clip.content.showsYearAndWave
                color: Theme.wantColor
            }

            StageText {
                objectName: "yearAndWave"
                x: 150
                y: 75
                height: 24
                visible: clip.content.showsYearAndWave
                text: clip.content.yearAndWave
                font.pixelSize: Theme.smallText
            }
        }

        MarkCircle {
            id: circle

            x: card.width - width - 26
            anchors.verticalCenter: parent.verticalCenter
            figure: clip.content
        }

        ListTapArea {
            objectName: "blue"
            anchors.fill: parent
            pointer: clip.pointer
            onLifted: clip.clicked()
        }
    }
}
