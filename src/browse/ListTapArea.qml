import QtQuick
import Brumdex

// A control inside the list: it drags the list, and is still clicked when the finger lifts on it.
MouseArea {
    id: area

    required property ListPointer pointer

    onPressed: mouse => pointer.press(area, mouse.x, mouse.y)
    onPositionChanged: mouse => pointer.move(area, mouse.x, mouse.y)
    onReleased: pointer.release()
    onCanceled: pointer.release()
}
