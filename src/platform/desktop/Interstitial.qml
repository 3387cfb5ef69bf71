import QtQuick
import Brumdex

StageDialogue {
    id: dialogue

    required property PlaceholderAds service

    title: "Advertisement"
    onAccepted: service.dismissInterstitial()
    onCancelled: service.dismissInterstitial()

    Rectangle {
        objectName: "interstitial"
        width: dialogue.availableWidth
        height: 520
        radius: Theme.radius
        color: Theme.outline

        StageText {
            anchors.centerIn: parent
            text: "An ad would show here."
            color: Theme.mutedInk
        }
    }

    DialogueButton {
        objectName: "closeButton"
        width: dialogue.availableWidth
        text: "Close"
        highlighted: true
        onClicked: dialogue.accepted()
    }
}
