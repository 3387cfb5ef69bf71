import QtQuick
import Brumdex

Rectangle {
    id: card

    property string title

    radius: Theme.statsRadius
    color: Theme.card

    StageText {
        x: 28
        y: 14
        text: card.title
        font.pixelSize: Theme.statsTitleText
    }
}
