import QtQuick
import Brumdex

// Hands the list's scrolling what the pointer does on any ListTapArea. It lies at the stage's
// origin, so its coordinates are the stage's.
Item {
    required property ListScrolling scrolling
    required property Item listWindow
    property point lastPress

    function press(area: Item, x: real, y: real) {
        lastPress = mapFromItem(area, x, y)
        scrolling.onTouchDown(lastPress)
    }

    function move(area: Item, x: real, y: real) {
        scrolling.onTouchMove(mapFromItem(area, x, y))
    }

    // Beyond the window the list runs on under the header and the footer.
    function isOver(area: Item, x: real, y: real): bool {
        return area.contains(Qt.point(x, y)) && listWindow.contains(listWindow.mapFromItem(area, x, y))
    }

    function release() {
        scrolling.onTouchUp()
    }
}
