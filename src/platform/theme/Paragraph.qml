import QtQuick
import Brumdex

StageText {
    wrapMode: Text.Wrap
    horizontalAlignment: Text.AlignHCenter
    strong: false
    lineHeight: 1.1
}
