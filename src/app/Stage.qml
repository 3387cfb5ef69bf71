import QtQuick
import Brumdex

// Every screen of the app, from the lowest to the topmost.
Rectangle {
    id: stage

    required property ChecklistApp app
    required property DesktopServices desktop

    objectName: "stage"
    width: Theme.stageWidth
    height: Theme.stageHeight
    color: Theme.page
    clip: true

    // All that the banner leaves.
    Item {
        id: screens

        width: stage.width
        height: stage.height - (stage.desktop.ads.bannerShown ? Theme.bannerHeight : 0)

        ListWindow {
            id: listWindow

            list: stage.app.list
            pictures: stage.app.pictures
        }

        // An invisible item misses changes, so a hidden panel sits for its picture beside the stage.
        StatisticsPanel {
            id: topTrainsGraph

            x: stage.app.panel.statsShown ? 0 : stage.width
            y: Theme.headerHeight
            scale: Theme.statsScale
            transformOrigin: Item.TopLeft
            visible: stage.app.panel.statsShown || stage.app.sharing.snapping
            animated: stage.app.panel.statsShown
            statistics: stage.app.statistics
        }

        Header {
            width: stage.width
            onSearchClicked: stage.app.choices.showByNum()
            onShareClicked: stage.app.sharing.shareContent(topTrainsGraph)
        }

        Footer {
            y: Theme.headerHeight + Theme.listHeight
            width: stage.width
            height: screens.height - y
            store: stage.app.store
            statistics: stage.app.statistics
        }

        Hamburger {
            anchors.fill: parent
            panel: stage.app.panel
            choices: stage.app.choices
        }

        OnDemand {
            anchors.fill: parent
            file: "detail/LargePhoto.qml"
            given: ({
                detail: stage.app.detail,
                marks: stage.app.marks,
                pictures: stage.app.pictures,
                pointer: listWindow.pointer
            })
            active: stage.app.detail.shown
        }

        OnDemand {
            readonly property FilterPanel panel: stage.app.panel

            anchors.fill: parent
            file: "browse/HelpPopups.qml"
            given: ({panel})
            active: panel.locationHelpShown || panel.bagHelpShown || panel.rarityHelpShown
        }

        LoadingScreen {
            anchors.fill: parent
            refresh: stage.app.refresh
        }
    }

    DesktopLayer {
        anchors.fill: parent
        desktop: stage.desktop
    }
}
