import QtQuick
import Brumdex

// One grade of the grade chart. Its y values are those of the statistics panel.
Item {
    id: column

    required property chartBar bar
    required property string grade
    required property real baseLine
    required property color color
    required property bool animated
    property real movingExtent: bar.extent

    width: 66

    Behavior on movingExtent {
        NumberAnimation {
            duration: Theme.tweenMs
            easing.type: Theme.tweenEasing
        }
    }

    Rectangle {
        objectName: "rareBox" + column.grade
        x: 8
        y: column.baseLine - height
        width: column.width - 16
        height: column.animated ? column.movingExtent : column.bar.extent
        radius: 8
        color: column.color
    }

    // Stands on its y.
    StageText {
        id: count

        objectName: "rareText" + column.grade
        anchors.horizontalCenter: parent.horizontalCenter
        y: column.baseLine - column.bar.extent
        text: column.bar.count
        font.pixelSize: Theme.statsText
        transform: Translate { y: -count.height }
    }

    StageText {
        anchors.horizontalCenter: parent.horizontalCenter
        y: column.baseLine + 10
        text: column.bar.name
        color: Theme.mutedInk
        font.pixelSize: Theme.statsText
    }
}
