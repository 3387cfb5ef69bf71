import QtQuick
import Brumdex

// A control inside the list: it drags the list, and still answers when the finger lifts on it.
MouseArea {
    id: area

    required property ListPointer pointer

    // In place of clicked(), which judges by where the control was before it followed the finger.
    signal lifted

    onPressed: mouse => pointer.press(area, mouse.x, mouse.y)
    onPositionChanged: mouse => pointer.move(area, mouse.x, mouse.y)
    onReleased: mouse => {
        pointer.release()
        if (pointer.isOver(area, mouse.x, mouse.y))
            lifted()
    }
    onCanceled: pointer.release()
}
