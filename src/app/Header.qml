import QtQuick
import Brumdex

// The menu button at its left end belongs to Hamburger.
Rectangle {
    id: header

    signal searchClicked
    signal shareClicked

    height: Theme.headerHeight
    color: Theme.ink

    StageText {
        x: header.height + 4
        height: header.height
        text: "Brumdex"
        color: Theme.card
        font.pixelSize: Theme.appNameText
    }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 8

        IconButton {
            objectName: "quickSearch"
            width: 84
            height: header.height
            path: Icons.search
            onClicked: header.searchClicked()
        }

        IconButton {
            objectName: "shareMe"
            width: 84
            height: header.height
            path: Icons.share
            onClicked: header.shareClicked()
        }
    }
}
