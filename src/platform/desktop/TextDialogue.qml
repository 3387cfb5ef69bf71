import QtQuick
import QtQuick.Templates as T
import Brumdex

StageDialogue {
    id: dialogue

    required property StageDialogues service

    title: service.title
    onOpened: field.forceActiveFocus()
    onAccepted: service.acceptText(field.text)
    onCancelled: service.close()

    Paragraph {
        width: dialogue.availableWidth
        text: dialogue.service.message
        visible: text !== ""
    }

    T.TextField {
        id: field

        objectName: "dialogueField"
        width: dialogue.availableWidth
        height: 80
        leftPadding: 24
        rightPadding: 24
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.ink
        selectionColor: Theme.sky
        selectedTextColor: Theme.ink
        font: hint.font
        inputMethodHints: Qt.ImhPreferNumbers
        placeholderText: dialogue.service.prompt

        background: Rectangle {
            radius: Theme.radius
            color: Theme.tile
            border.width: 3
            border.color: field.activeFocus ? Theme.regColor : Theme.outline
        }

        StageText {
            id: hint

            x: field.leftPadding + 4
            height: field.height
            text: field.placeholderText
            visible: field.text === ""
            color: Theme.mutedInk
            font.pixelSize: Theme.titleText
            strong: false
        }
    }

    AnswerButtons {
        width: dialogue.availableWidth
        service: dialogue.service
        onAccepted: dialogue.accepted()
    }
}
