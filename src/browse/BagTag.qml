import QtQuick
import QtQuick.Shapes
import Brumdex

// A blind bag with its number on it.
Shape {
    id: bag

    required property int number

    width: 60
    height: 76

    ShapePath {
        strokeWidth: -1
        fillColor: Theme.page

        PathSvg {
            path: "M0 0" + "l5 5l5 -5".repeat(6) + "q-6 38 0 76" + "l-5 -5l-5 5".repeat(6) + "q6 -38 0 -76z"
        }
    }

    FittedText {
        objectName: "bagNumber"
        anchors.fill: parent
        anchors.margins: 4
        text: bag.number
        font.pixelSize: Theme.largeText
        horizontalAlignment: Text.AlignHCenter
    }
}
