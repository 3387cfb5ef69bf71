pragma ComponentBehavior: Bound
import QtQuick
import Brumdex

// The scrolling list, seen through its window. This item lies at the stage's origin.
Item {
    id: root

    required property TrainList list
    required property Pictures pictures
    readonly property ListScrolling scrolling: list.scrolling
    readonly property ListPointer pointer: listPointer

    ListPointer {
        id: listPointer

        scrolling: root.scrolling
        listWindow: mask
    }

    Item {
        id: mask

        objectName: "_mask"
        y: Theme.headerHeight
        width: Theme.stageWidth
        height: Theme.listHeight
        clip: true

        // Takes the touches between the controls, and the wheel everywhere.
        ListTapArea {
            anchors.fill: parent
            pointer: listPointer
            onWheel: wheel => root.scrolling.onWheel(-(wheel.pixelDelta.y || wheel.angleDelta.y))
        }

        // Undoes the window's offset, so that the content is laid out in stage coordinates.
        Item {
            y: -mask.y

            Item {
                objectName: "bigScroller"
                y: -Math.round(root.scrolling.offset)

                Repeater {
                    model: root.list.cards

                    TrainCard {
                        pointer: listPointer
                        onExpandClicked: root.list.expandClicked(content.name)
                    }
                }

                OnDemand {
                    file: "browse/RowClips.qml"
                    given: ({list: root.list, pictures: root.pictures, pointer: listPointer})
                    active: root.list.figures.grown || root.list.threePacks.grown || root.list.multiPacks.grown
                }
            }
        }

        ScrollMark {
            position: root.scrolling.globalYPerc / 100
            shareInView: mask.height / (mask.height + root.scrolling.range)
        }
    }
}
