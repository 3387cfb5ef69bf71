pragma ComponentBehavior: Bound
import QtQuick
import Brumdex

// A 3-pack: its members in three lines, each part named with the member's number.
PackCard {
    id: pack

    BagTag {
        x: pack.cardX + 46
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: pack.membersY / 2
        number: pack.content.bagNumber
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
                id: circle

                objectName: "circleIcon" + line.number
                x: line.width - width - 26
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
                width: circle.x - x - 8
                height: 36
                text: line.member.tName
                font.pixelSize: Theme.largeText
            }

            FittedText {
                objectName: "seriesName" + line.number
                x: 418
                y: 44
                width: circle.x - x - 8
                text: line.member.seriesName
                color: Theme.mutedInk
                font.pixelSize: Theme.captionText
                strong: false
            }

            ListTapArea {
                objectName: "blue" + line.number
                anchors.fill: parent
                anchors.leftMargin: pack.cardX
                pointer: pack.pointer
                onLifted: pack.memberClicked(line.index)
            }
        }
    }
}
