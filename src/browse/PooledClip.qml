import QtQuick
import Brumdex

// A delegate of a ClipPool. It shows now one card or row, now another.
Item {
    required property int clipY
    required property int clipHeight
    required property bool inUse
    required property ListPointer pointer
    property string name

    objectName: inUse ? name : ""
    y: clipY
    width: Theme.stageWidth - x
    height: clipHeight
    visible: inUse
}
