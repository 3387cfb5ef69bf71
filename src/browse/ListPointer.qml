import QtQuick
import Brumdex

// Hands the list's scrolling what the pointer does on any ListTapArea. It lies at the stage's
// origin, so its coordinates are the stage's.
Item {
    required property ListScrolling scrolling
    property point lastPress

    function press(area: Item, x: real, y: real) {
        lastPress = mapFromItem(area, x, y)
        scrolling.onTouchDown(lastPress)
    }

    function move(area: Item, x: real, y: real) {
        scrolling.onTouchMove(mapFromItem(area, x, y))
    }

    function release() {
        scrolling.onTouchUp()
    }
}
