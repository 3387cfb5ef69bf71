import QtQuick
import Brumdex

// The detail screen.
Item {
    id: screen

    required property DetailScreen detail
    required property MarkOperations marks
    required property Pictures pictures
    required property ListPointer pointer

    objectName: "largePhoto"

    Cover {
        objectName: "photoBack"
        anchors.fill: parent
        onClicked: screen.detail.hidePhoto()

        Rectangle {
            anchors.fill: parent
            color: Theme.dim
        }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: card.y - height - 12
            width: Theme.tapSize
            height: width
            radius: width / 2
            color: Theme.card

            Icon {
                anchors.centerIn: parent
                path: Icons.close
                size: 36
            }
        }
    }

    Rectangle {
        id: card

        anchors.centerIn: parent
        anchors.verticalCenterOffset: 38
        width: 680
        height: column.height + 56
        radius: 1.5 * Theme.radius
        color: Theme.card

        Cover { anchors.fill: parent }

        Column {
            id: column

            anchors.centerIn: parent
            width: card.width - 64
            spacing: 14

            FigurePicture {
                anchors.horizontalCenter: parent.horizontalCenter
                pictures: screen.pictures
                image: screen.detail.image
            }

            RarityBadge {
                anchors.horizontalCenter: parent.horizontalCenter
                halfStars: screen.detail.halfStars
                starSize: 40
                centred: true
            }

            FigureFacts {
                width: column.width
                detail: screen.detail
            }

            Grid {
                id: buttons

                readonly property real buttonWidth: (column.width - spacing) / 2

                columns: 2
                spacing: Theme.margin

                MarkButton {
                    objectName: "ownIt"
                    width: buttons.buttonWidth
                    on: screen.marks.own
                    text: on ? "Owned" : "I own it"
                    iconPath: on ? Icons.check : Icons.plus
                    color: Theme.ownColor
                    onClicked: screen.marks.hitOwn()
                }

                MarkButton {
                    objectName: "wantIt"
                    width: buttons.buttonWidth
                    on: screen.marks.want
                    text: on ? "Wanted" : "I want it"
                    iconPath: Icons.heart
                    iconFills: true
                    color: Theme.wantColor
                    onClicked: screen.marks.hitWant()
                }

                QuantityControl {
                    width: buttons.buttonWidth
                    marks: screen.marks
                }

                MarkButton {
                    objectName: "buyIt"
                    width: buttons.buttonWidth
                    text: "Find on eBay"
                    iconPath: Icons.basket
                    color: Theme.accent
                    onClicked: screen.marks.hitBuy()
                }
            }
        }
    }

    // The second half of a double click on a row must not hit the button that has appeared there.
    Cover {
        x: screen.pointer.lastPress.x - width / 2
        y: screen.pointer.lastPress.y - height / 2
        width: 40
        height: 40
        visible: justOpened.running
    }

    Timer {
        id: justOpened

        interval: Application.styleHints.mouseDoubleClickInterval
        running: true
    }
}
