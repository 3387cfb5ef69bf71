pragma ComponentBehavior: Bound
import QtQuick
import Brumdex

// A special pack or multi-pack: up to nine members, three to a line.
PackCard {
    id: pack

    Repeater {
        model: 9

        Rectangle {
            id: slot

            required property int index
            readonly property figureRow member: pack.content.member(index)

            objectName: "t" + (index + 1)
            x: pack.cardX + 6 + (width + 3) * (index % 3)
            y: pack.membersY + (height + 3) * Math.floor(index / 3)
            width: 240
            height: 121
            visible: index < pack.content.memberCount
            radius: 12
            color: Theme.page

            FigurePicture {
                x: 8
                y: 4
                pictures: pack.pictures
                image: slot.member.image
                zoom: 0.27
                backdrop: slot.color
            }

            QuantityBadge {
                quantity: slot.member.quanity
            }

            MarkCircle {
                x: 142
                y: 18
                width: 48
                figure: slot.member
            }

            // The end of a name is the character, which tells a pack's members apart.
            FittedText {
                objectName: "tName"
                x: 9
                y: 76
                width: slot.width - x - 2
                text: slot.member.tName
                elide: Text.ElideMiddle
                font.pixelSize: Theme.smallText
            }

            FittedText {
                objectName: "seriesName"
                x: 9
                y: 96
                width: slot.width - x - 2
                text: slot.member.seriesName
                color: Theme.mutedInk
                font.pixelSize: Theme.smallText
                strong: false
            }

            ListTapArea {
                objectName: "blue"
                anchors.fill: parent
                pointer: pack.pointer
                onLifted: pack.memberClicked(slot.index)
            }
        }
    }
}
