import QtQuick
import Brumdex

// One line of a given width. A long text shrinks to the smallest readable size, and then elides.
StageText {
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Theme.smallText
    elide: Text.ElideRight
    maximumLineCount: 1
}
