import QtQuick
import Brumdex

// Shows at the right edge of its parent which part of a long list is in view.
Rectangle {
    required property real position // 0 at the top, 1 at the end
    required property real shareInView
    readonly property real travel: parent.height - 2 * Theme.margin

    x: parent.width - 11
    y: Theme.margin + (travel - height) * position
    width: 6
    height: Math.max(48, travel * shareInView)
    visible: shareInView < 1
    radius: 3
    color: Theme.sky
}
