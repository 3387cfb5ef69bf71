import QtQuick
import Brumdex

Rectangle {
    objectName: "banner"
    width: Theme.stageWidth
    height: Theme.bannerHeight
    color: Theme.outline

    StageText {
        anchors.centerIn: parent
        text: "Advertisement"
        color: Theme.mutedInk
    }
}
