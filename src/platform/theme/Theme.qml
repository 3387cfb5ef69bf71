pragma Singleton
import QtQuick

QtObject {
    // The stage, from top to bottom.
    readonly property int stageWidth: 770
    readonly property int stageHeight: 1024
    readonly property int headerHeight: 100
    readonly property int listHeight: 640
    readonly property int bannerHeight: 90

    readonly property int margin: 16
    readonly property int radius: 18
    readonly property int tapSize: 64

    // One typeface, whose medium weight goes by a family name of its own.
    readonly property string boldFamily: "Quicksand"
    readonly property string mediumFamily: "Quicksand Medium"
    readonly property int smallText: 20
    readonly property int captionText: 22
    readonly property int bodyText: 24
    readonly property int largeText: 28
    readonly property int titleText: 36
    readonly property int appNameText: 46

    // The statistics panel has its own, larger pixels.
    readonly property real statsScale: 2 / 3
    readonly property int statsText: 30
    readonly property int statsTitleText: 38
    readonly property int statsLargeText: 48
    readonly property int statsHugeText: 72
    readonly property int statsRadius: 27

    // The wave cards take these in turn.
    readonly property color bckgrnd1: "#002D56"
    readonly property color bckgrnd2: "#013A79"
    readonly property color bckgrnd3: "#106AAC"
    readonly property color bckgrnd4: "#009DDC"
    readonly property color bckgrnd5: "#40B5E5"
    readonly property color bckgrnd6: "#8CD6F4"
    readonly property var waveColors: [bckgrnd1, bckgrnd2, bckgrnd3, bckgrnd4, bckgrnd5, bckgrnd6]

    // A figure that is owned, wanted but not owned, and neither.
    readonly property color ownColor: "#009900"
    readonly property color wantColor: "#FF0000"
    readonly property color regColor: bckgrnd4

    readonly property color ink: bckgrnd1
    readonly property color mutedInk: "#47657F"
    readonly property color accent: bckgrnd3
    readonly property color sky: bckgrnd6
    readonly property color card: "white"
    readonly property color page: "#DFF0FA"
    readonly property color tile: "#EEF7FC"
    readonly property color outline: "#C3D8E6"
    readonly property color gold: "#FFB81C"
    readonly property color warning: "#B3261E"
    readonly property color surround: "#001A33"
    readonly property color dim: "#B8001A33"

    // Slides and growing bars.
    readonly property int tweenMs: 1000
    readonly property int tweenEasing: Easing.OutQuint

    function stageScale(windowWidth: real, windowHeight: real): real {
        return Math.min(windowWidth / stageWidth, windowHeight / stageHeight)
    }
}
