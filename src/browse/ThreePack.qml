pragma ComponentBehavior: Bound
import QtQuick
import Brumdex

// A 3-pack: its members in three lines, each part named with the member's number.
PackCard {
    id: pack

    Row {
        x: pack.cardX + pack.cardWidth - width - 20
        y: 9
        spacing: 6

        StageText {
            text: "Wave"
            color: Theme.mutedInk
            font.pixelSize: Theme.smallText
            strong: false
        }

        StageText {
            objectName: "bagNumber"
            text: pack.content.bagNumber
            color: Theme.mutedInk
            font.pixelSize: Theme.smallText
            strong: false
        }
    }

    Repeater {
        model: 3

        Item {
            id: line

            required property int index
            readonly property int number: index + 1
            readonly property figureRow member: pack.content.member(index)

            y: pack.membersY + 87 * index
            width: pack.cardX + pack.cardWidth
            height: 85
            visible: index < pack.content.memberCount

            MarkCircle {
                objectName: "circleIcon" + line.number
                x: 140
                anchors.verticalCenter: parent.verticalCenter
                figure: line.member
            }

            FigurePicture {
                objectName: "blank_mc" + line.number
                x: 238
                pictures: pack.pictures
                image: line.member.image
                zoom: 0.3
            }

            QuantityBadge {
                objectName: "trainQuan" + line.number
                x: 360
                y: 4
                quantity: line.member.quanity
            }

            FittedText {
                objectName: "tName" + line.number
                x: 418
                y: 8
                width: line.width - x - Theme.margin
                height: 36
                text: line.member.tName
                font.pixelSize: Theme.largeText
            }

            FittedText {
                objectName: "seriesName" + line.number
                x: 418
                y: 44
                width: line.width - x - Theme.margin
                text: line.member.seriesName
                color: Theme.mutedInk
                font.pixelSize: 22
                strong: false
            }

            ListTapArea {
                objectName: "blue" + line.number
                anchors.fill: parent
                anchors.leftMargin: pack.cardX
                pointer: pack.pointer
                onClicked: pack.memberClicked(line.index)
            }
        }
    }
}
