import QtQuick
import Brumdex

// The filter panel, which slides in below the header, and the header's button that opens it.
Item {
    id: hamburger

    required property FilterPanel panel
    required property FilterChoices choices
    property real openness: panel.open ? 1 : 0

    objectName: "hamburger"

    Behavior on openness {
        NumberAnimation {
            duration: Theme.tweenMs
            easing.type: Theme.tweenEasing
        }
    }

    IconButton {
        objectName: "mmmBeef"
        width: Theme.headerHeight
        height: Theme.headerHeight
        path: Icons.menu
        onClicked: hamburger.panel.showSettings()
    }

    Cover {
        objectName: "blackBack"
        x: sheet.x + sheet.width
        y: sheet.y
        width: hamburger.width - x
        height: sheet.height
        visible: sheet.visible
        enabled: hamburger.panel.open
        onClicked: hamburger.panel.hideSettings()

        Rectangle {
            anchors.fill: parent
            color: Theme.dim
            opacity: hamburger.openness
        }
    }

    Rectangle {
        id: sheet

        x: Math.round(width * (hamburger.openness - 1))
        y: Theme.headerHeight
        width: 660
        height: hamburger.height - y
        visible: hamburger.openness > 0
        color: Theme.card

        Cover { anchors.fill: parent }

        OnDemand {
            anchors.fill: parent
            anchors.margins: 20
            file: "browse/PanelMenu.qml"
            given: ({panel: hamburger.panel, choices: hamburger.choices})
            active: sheet.visible
            enabled: hamburger.panel.open
        }
    }
}
