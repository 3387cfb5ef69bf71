import QtQuick
import Brumdex

Row {
    id: buttons

    required property StageDialogues service

    signal accepted

    spacing: Theme.margin

    DialogueButton {
        objectName: "cancelButton"
        width: (buttons.width - buttons.spacing) / 2
        text: buttons.service.cancelButton
        onClicked: buttons.service.close()
    }

    DialogueButton {
        objectName: "acceptButton"
        width: (buttons.width - buttons.spacing) / 2
        text: buttons.service.acceptButton
        highlighted: true
        onClicked: buttons.accepted()
    }
}
