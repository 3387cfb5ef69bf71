pragma ComponentBehavior: Bound
import QtQuick
import Brumdex

StatsCard {
    id: chart

    required property TopFiveCharts charts
    required property var bars
    required property string prefix // of its parts' names
    required property color barColor
    required property real growth // of the bars: 0 at their start, 1 at rest

    Repeater {
        model: 5

        Item {
            id: line

            required property int index
            readonly property chartBar bar: chart.bars[index]

            x: 28
            y: 68 + 74 * index

            StageText {
                objectName: chart.prefix + "name" + (line.index + 1)
                width: chart.width - 2 * line.x
                text: line.bar.name
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.mutedInk
                font.pixelSize: Theme.statsText
            }

            Rectangle {
                id: place

                objectName: chart.prefix + "place" + (line.index + 1)
                y: 40
                width: chart.charts.startWidth + (line.bar.extent - chart.charts.startWidth) * chart.growth
                height: 26
                radius: 13
                color: chart.barColor
            }

            StageText {
                objectName: chart.prefix + "quan" + (line.index + 1)
                anchors.verticalCenter: place.verticalCenter
                x: place.width + 14
                text: line.bar.count
                font.pixelSize: Theme.statsText
            }
        }
    }
}
