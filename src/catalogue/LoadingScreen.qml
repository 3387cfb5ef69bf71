import QtQuick
import Brumdex

Rectangle {
    id: screen

    required property CatalogueRefresh refresh

    objectName: "loadingImage"
    visible: refresh.loading
    color: Theme.page

    Cover { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "qrc:/data/icon/brumdex.png"
        }

        StageText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Brumdex"
            font.pixelSize: 2 * Theme.titleText
        }

        StageText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: screen.refresh.progress > 0 ? "Fetching new pictures" : "Looking for new Brumlets"
            color: Theme.mutedInk
        }

        Rectangle {
            id: track

            anchors.horizontalCenter: parent.horizontalCenter
            width: 188
            height: 14
            radius: 7
            color: Theme.card

            Rectangle {
                objectName: "loadingBar"
                width: track.width * screen.refresh.progress
                height: track.height
                radius: track.radius
                color: Theme.regColor
            }
        }

        FittedText {
            objectName: "fileLoading"
            width: Theme.stageWidth - 4 * Theme.margin
            height: 40
            text: screen.refresh.fileLoading
            font.pixelSize: Theme.largeText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
