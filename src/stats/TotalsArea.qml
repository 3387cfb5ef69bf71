import QtQuick
import Brumdex

// Totals and favourites, fitted into the height that is left for them.
Item {
    id: area

    required property Statistics statistics
    readonly property real gap: height > 200 ? Theme.margin : 10
    readonly property real lineHeight: height > 200 ? 52 : 34

    component Favourite: FittedText {
        color: Theme.card
        font.pixelSize: Theme.largeText
        horizontalAlignment: Text.AlignHCenter
    }

    Row {
        id: tiles

        readonly property real tileWidth: (width - 2 * spacing) / 3

        x: Theme.margin
        y: area.gap
        width: area.width - 2 * Theme.margin
        height: area.height - 2 * area.lineHeight - 3 * area.gap
        spacing: 12

        TotalTile {
            width: tiles.tileWidth
            height: tiles.height
            partName: "tOwnTxt"
            text: area.statistics.tOwnTxt
            iconPath: Icons.check
            iconColor: Theme.ownColor
        }

        TotalTile {
            width: tiles.tileWidth
            height: tiles.height
            partName: "tWantTxt"
            text: area.statistics.tWantTxt
            iconPath: Icons.heart
            iconColor: Theme.wantColor
            iconFilled: true
        }

        TotalTile {
            width: tiles.tileWidth
            height: tiles.height
            partName: "tDupeTxt"
            text: area.statistics.tDupeTxt
            iconPath: Icons.copies
            iconColor: Theme.regColor
        }
    }

    Column {
        x: tiles.x
        y: tiles.height + 2 * area.gap

        Favourite {
            objectName: "tCharTxt"
            width: tiles.width
            height: area.lineHeight
            text: area.statistics.tCharTxt
        }

        Favourite {
            objectName: "TSeriesTxt"
            width: tiles.width
            height: area.lineHeight
            text: area.statistics.seriesTxt
        }
    }
}
