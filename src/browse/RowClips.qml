pragma ComponentBehavior: Bound
import QtQuick
import Brumdex

// The figure rows and pack rows near the window.
Item {
    id: rows

    required property TrainList list
    required property Pictures pictures
    required property ListPointer pointer

    Repeater {
        model: rows.list.figures

        TrainID {
            pointer: rows.pointer
            pictures: rows.pictures
            onClicked: rows.list.figureClicked(content)
        }
    }

    Repeater {
        model: rows.list.threePacks

        ThreePack {
            pointer: rows.pointer
            pictures: rows.pictures
            onMemberClicked: index => rows.list.threePackMemberClicked(content.member(index))
        }
    }

    Repeater {
        model: rows.list.multiPacks

        MultiPack {
            pointer: rows.pointer
            pictures: rows.pictures
            onMemberClicked: index => rows.list.multiPackMemberClicked(content.member(index))
        }
    }
}
