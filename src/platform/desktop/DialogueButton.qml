import QtQuick
import QtQuick.Templates as T
import Brumdex

T.Button {
    id: button

    height: 72
    Keys.onReturnPressed: event => event.isAutoRepeat || clicked()
    Keys.onEnterPressed: event => event.isAutoRepeat || clicked()

    background: Rectangle {
        readonly property color resting: button.highlighted ? Theme.accent : Theme.page

        radius: Theme.radius
        color: button.down ? Qt.darker(resting, 1.15) : resting
        border.width: button.visualFocus ? 4 : 0
        border.color: Theme.gold
    }

    contentItem: FittedText {
        text: button.text
        color: button.highlighted ? Theme.card : Theme.ink
        font.pixelSize: Theme.largeText
        horizontalAlignment: Text.AlignHCenter
    }
}
