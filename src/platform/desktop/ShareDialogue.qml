import QtQuick
import Brumdex

StageDialogue {
    id: dialogue

    required property StageShareSheet service
    readonly property real buttonWidth: (availableWidth - 2 * Theme.margin) / 3

    title: service.subject
    onAccepted: service.savePicture()
    onCancelled: service.close()

    Paragraph {
        objectName: "dialogueMessage"
        width: dialogue.availableWidth
        text: dialogue.service.message
    }

    Image {
        objectName: "sharedPicture"
        width: dialogue.availableWidth
        height: 480
        source: dialogue.service.preview
        fillMode: Image.PreserveAspectFit
        mipmap: true
        cache: false
    }

    // Keeps its room while empty, so that the buttons do not move under the finger.
    Paragraph {
        objectName: "shareOutcome"
        width: dialogue.availableWidth
        height: 60
        text: dialogue.service.outcome
        color: dialogue.service.failed ? Theme.warning : Theme.mutedInk
        font.pixelSize: Theme.smallText
        elide: Text.ElideRight
    }

    Row {
        spacing: Theme.margin

        DialogueButton {
            objectName: "closeButton"
            width: dialogue.buttonWidth
            text: "Close"
            onClicked: dialogue.cancelled()
        }

        DialogueButton {
            objectName: "copyButton"
            width: dialogue.buttonWidth
            text: "Copy"
            onClicked: dialogue.service.copyPicture()
        }

        DialogueButton {
            objectName: "saveButton"
            width: dialogue.buttonWidth
            text: "Save PNG"
            highlighted: true
            onClicked: dialogue.accepted()
        }
    }
}
