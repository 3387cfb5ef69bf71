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

    TotalsArea {
        anchors.fill: parent
        anchors.topMargin: notice.height
        visible: footer.statistics.tOwnTxt !== ""
        statistics: footer.statistics
    }
}
