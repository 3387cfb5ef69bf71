import QtQuick
import Brumdex

// A figure's picture, fitted into a box of 460 by 282 times `zoom`. Empty when it is missing.
Item {
    id: holder

    required property Pictures pictures
    required property string image
    property real zoom: 1
    property color backdrop: Theme.card

    // In steps, so that resizing the window does not reload the pictures at every pixel.
    readonly property real density: Math.ceil(4 * Screen.devicePixelRatio * Theme.stageScale(Window.width, Window.height)) / 4

    objectName: "blank_mc"
    width: Math.round(460 * zoom)
    height: Math.round(282 * zoom)

    Image {
        objectName: "blank2"
        anchors.fill: parent
        asynchronous: true
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
        sourceSize.width: holder.width * holder.density
        sourceSize.height: holder.height * holder.density
        // A spare delegate gives its picture back.
        source: holder.visible && holder.density > 0 ? holder.pictures.pictureSource(holder.image) : ""
    }

    // Rounds the corners by painting over them, which every renderer can do.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        radius: 14
        color: "transparent"
        border.width: 5
        border.color: holder.backdrop
    }
}
