import QtQuick
import Brumdex

// The totals, under the store's notice when there is one.
Rectangle {
    id: footer

    required property CollectionStore store
    required property Statistics statistics

    color: Theme.ink

    Rectangle {
        id: notice

        width: footer.width
        height: visible ? 44 : 0
        visible: footer.store.notice !== ""
        color: Theme.warning

        StageText {
            objectName: "storeNotice"
            anchors.centerIn: parent
            text: footer.store.notice
            color: Theme.card
        }
    }

    // A weak signal can hold up the first list for some seconds.
    StageText {
        anchors.centerIn: parent
        visible: !totals.visible && !notice.visible
        text: "Opening your collection…"
        color: Theme.sky
    }

    TotalsArea {
        id: totals

        anchors.fill: parent
        anchors.topMargin: notice.height
        visible: footer.statistics.counted
        statistics: footer.statistics
    }
}
