import QtQuick
import Brumdex

// The window: the whole stage, scaled to fit and centred.
Window {
    id: window

    required property ChecklistApp app
    required property DesktopServices desktop

    title: "Brumdex"
    color: Theme.surround
    width: Theme.stageWidth
    height: Theme.stageHeight
    minimumWidth: Theme.stageWidth / 4
    minimumHeight: Theme.stageHeight / 4

    Stage {
        anchors.centerIn: parent
        anchors.alignWhenCentered: false
        scale: Theme.stageScale(window.width, window.height)
        app: window.app
        desktop: window.desktop
    }
}
