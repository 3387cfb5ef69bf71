import QtQuick
import QtQuick.Templates as T
import Brumdex

// A modal card in the middle of the stage: a title, and below it the children in a column.
T.Popup {
    id: dialogue

    property string title
    default property alias parts: column.data

    signal accepted // by the Enter key
    signal cancelled // by the Escape key

    // A popup is not inside the stage, so it does not inherit the stage's scale.
    parent: T.Overlay.overlay
    scale: parent ? Theme.stageScale(parent.width, parent.height) : 1
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    width: 640
    height: column.implicitHeight + 2 * padding
    padding: 32
    visible: true
    modal: true
    focus: true
    closePolicy: T.Popup.NoAutoClose

    T.Overlay.modal: Rectangle { color: Theme.dim }

    background: Rectangle {
        color: Theme.card
        radius: 1.5 * Theme.radius
    }

    Column {
        id: column

        spacing: 20
        focus: true
        Keys.onReturnPressed: event => event.isAutoRepeat || dialogue.accepted()
        Keys.onEnterPressed: event => event.isAutoRepeat || dialogue.accepted()
        Keys.onEscapePressed: dialogue.cancelled()

        FittedText {
            objectName: "dialogueTitle"
            width: dialogue.availableWidth
            text: dialogue.title
            font.pixelSize: Theme.titleText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
