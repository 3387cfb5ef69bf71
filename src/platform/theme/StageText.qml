import QtQuick
import Brumdex

// Every text of the app. Never markup: names come from the server, and markup can load files.
Text {
    property bool strong: true

    textFormat: Text.PlainText
    color: Theme.ink
    font.family: strong ? Theme.boldFamily : Theme.mediumFamily
    font.pixelSize: Theme.bodyText
    font.weight: strong ? Font.Bold : Font.Medium
    font.hintingPreference: Font.PreferNoHinting
    verticalAlignment: Text.AlignVCenter
}
