import QtQuick
import QtQuick.Shapes
import Brumdex

Shape {
    id: icon

    required property string path
    property real size: 32
    property color color: Theme.ink
    property bool filled: false

    width: size
    height: size

    ShapePath {
        scale: Qt.size(icon.size / 24, icon.size / 24)
        strokeColor: icon.color
        strokeWidth: icon.size / 9
        fillColor: icon.filled ? icon.color : "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin

        PathSvg { path: icon.path }
    }
}
