pragma ComponentBehavior: Bound
import QtQuick
import Brumdex

// Everything in here is also in the shared picture.
Rectangle {
    id: panel

    required property Statistics statistics
    required property bool animated // if not, every bar is at rest
    readonly property GradeChart grades: statistics.grades
    readonly property TopFiveCharts topFive: statistics.topFive
    readonly property int gap: 24
    readonly property int baseLine: 880
    property real growth: 1 // of the top-five bars

    objectName: "topTrainsGraph"
    width: 1155
    height: 960
    color: Theme.page

    Cover { anchors.fill: parent }

    NumberAnimation {
        id: growing

        target: panel
        property: "growth"
        from: 0
        to: 1
        duration: Theme.tweenMs
        easing.type: Theme.tweenEasing
    }

    Connections {
        target: panel.topFive

        function onDrawn() {
            growing.restart()
        }
    }

    TopFiveChart {
        id: seriesChart

        x: panel.gap
        y: panel.gap
        width: (panel.width - 3 * panel.gap) / 2
        height: 452
        title: "Top sub-series"
        charts: panel.topFive
        bars: panel.topFive.seriesBars
        prefix: "t"
        barColor: Theme.bckgrnd3
        growth: panel.animated ? panel.growth : 1
    }

    TopFiveChart {
        x: seriesChart.width + 2 * panel.gap
        y: panel.gap
        width: seriesChart.width
        height: seriesChart.height
        title: "Top characters"
        charts: panel.topFive
        bars: panel.topFive.characterBars
        prefix: "s"
        barColor: Theme.bckgrnd5
        growth: seriesChart.growth
    }

    StatsNotice {
        objectName: "noTrains"
        x: panel.gap
        y: panel.gap
        width: panel.width - 2 * panel.gap
        height: seriesChart.height
        visible: panel.topFive.noTrains
        title: "No Brumlets yet"
        text: "Open the menu at the top left and choose\n“Blind bags by wave”. Then open a wave,\ntap a figure and mark it as owned."
    }

    StatsCard {
        id: gradeCard

        x: panel.gap
        y: 500
        width: 872
        height: 440
        title: "Owned by rarity, in stars"

        Column {
            x: 690
            y: 130
            width: 170

            Row {
                anchors.horizontalCenter: parent.horizontalCenter

                StageText {
                    id: percentage

                    objectName: "percComp"
                    text: panel.grades.percComp
                    font.pixelSize: Theme.statsHugeText
                }

                StageText {
                    anchors.baseline: percentage.baseline
                    text: "%"
                    font.pixelSize: Theme.statsTitleText
                }
            }

            Paragraph {
                width: parent.width
                text: "of all Brumlets"
                color: Theme.mutedInk
                font.pixelSize: Theme.statsText
                lineHeight: 1
            }
        }
    }

    Rectangle {
        x: 48
        y: panel.baseLine
        width: 660
        height: 3
        color: Theme.outline
    }

    Repeater {
        model: 10

        GradeColumn {
            required property int index

            x: 48 + width * index
            bar: panel.grades.bars[index]
            grade: "JIHGFEDCBA"[index]
            baseLine: panel.baseLine
            color: Theme.gold
            animated: panel.animated
        }
    }

    StatsNotice {
        objectName: "noRare"
        anchors.fill: gradeCard
        visible: panel.grades.noRare
        title: "No rarity ratings"
        text: "They come from a server. Either none is set, or they could not be fetched from it."
    }

    Column {
        id: tiles

        x: gradeCard.width + 2 * panel.gap
        y: gradeCard.y
        width: panel.width - x - panel.gap
        spacing: panel.gap

        CompletionTile {
            width: tiles.width
            height: (gradeCard.height - panel.gap) / 2
            partName: "seriesComp"
            value: panel.grades.seriesComp
            caption: "sub-series complete"
        }

        CompletionTile {
            width: tiles.width
            height: (gradeCard.height - panel.gap) / 2
            partName: "charComp"
            value: panel.grades.charComp
            caption: "characters complete"
        }
    }

    StatsNotice {
        objectName: "notCounted"
        anchors.fill: parent
        visible: !panel.statistics.counted
        radius: 0
        title: "No statistics to show"
        text: "They need your collection, which is not open."
    }
}
