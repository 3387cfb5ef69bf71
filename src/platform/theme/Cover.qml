import QtQuick

// Keeps taps and the wheel from whatever lies beneath.
MouseArea {
    onWheel: wheel => wheel.accepted = true
}
