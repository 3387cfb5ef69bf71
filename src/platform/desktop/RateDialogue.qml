import QtQuick
import Brumdex

StageDialogue {
    id: dialogue

    required property StageRatePrompt service

    title: service.title
    onAccepted: service.rateNow()
    onCancelled: service.askLater()

    Paragraph {
        objectName: "dialogueMessage"
        width: dialogue.availableWidth
        text: dialogue.service.message
        font.pixelSize: Theme.largeText
    }

    DialogueButton {
        objectName: "rateButton"
        width: dialogue.availableWidth
        text: dialogue.service.rateButton
        highlighted: true
        onClicked: dialogue.accepted()
    }

    DialogueButton {
        objectName: "laterButton"
        width: dialogue.availableWidth
        text: dialogue.service.laterButton
        onClicked: dialogue.cancelled()
    }

    DialogueButton {
        objectName: "neverButton"
        width: dialogue.availableWidth
        text: dialogue.service.neverButton
        onClicked: dialogue.service.neverAsk()
    }
}
